#pragma once
// Persisted player counters and flags, kept in the settings store and written at every change.
#include <string>

namespace model {

class MyStatistics {
  public:
    // Reads every key from the settings store; a missing key gets its default written.
    void initialize();

    int hands() const { return hands_; }
    void hands(int v);
    bool isRated() const { return isRated_; }
    void isRated(bool v);
    bool isAlreadyClickRatePromt() const { return isAlreadyClickRatePromt_; }
    void isAlreadyClickRatePromt(bool v);
    bool isAlreadyTrySequel() const { return isAlreadyTrySequel_; }
    void isAlreadyTrySequel(bool v);
    bool isGetRewardByRate() const { return isGetRewardByRate_; }
    void isGetRewardByRate(bool v);
    int levels() const { return levels_; }
    void levels(int v);
    int curLevel() const { return curLevel_; }
    void curLevel(int v);
    int hints() const { return hints_; }
    void hints(int v);

  private:
    int hands_ = 1;
    bool isRated_ = false;
    bool isAlreadyClickRatePromt_ = false;
    bool isAlreadyTrySequel_ = false;
    bool isGetRewardByRate_ = false;
    int levels_ = 0;
    int curLevel_ = 0;
    int hints_ = -999;
};

}  // namespace model
