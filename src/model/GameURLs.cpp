#include "model/GameURLs.h"

namespace model {

std::string GameURLs::PLAY_APP_ID;
std::string GameURLs::APPLE_APP_ID;

}  // namespace model
