#include "model/ane/MyStatistics.h"

#include "rt/Log.h"

namespace model {

void MyStatistics::initialize() { rt::logLine("MyStatistics.initialize (pending)"); }
void MyStatistics::hands(int v) { hands_ = v; }
void MyStatistics::isRated(bool v) { isRated_ = v; }
void MyStatistics::isAlreadyClickRatePromt(bool v) { isAlreadyClickRatePromt_ = v; }
void MyStatistics::isAlreadyTrySequel(bool v) { isAlreadyTrySequel_ = v; }
void MyStatistics::isGetRewardByRate(bool v) { isGetRewardByRate_ = v; }
void MyStatistics::levels(int v) { levels_ = v; }
void MyStatistics::curLevel(int v) { curLevel_ = v; }
void MyStatistics::hints(int v) { hints_ = v; }

}  // namespace model
