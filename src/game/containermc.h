#pragma once
// An inventory slot: frame N shows item N; strName holds the id of the item it shows ("i19").
#include <string>

#include "rt/MovieClip.h"

namespace game {

class containermc : public rt::MovieClip {
  public:
    containermc();
    std::string strName;
};

}  // namespace game
