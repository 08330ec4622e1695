/*
 * Keeps the player's counters and flags in memory and mirrors them, key by key, in one shared
 * object. initialize() loads the stored values, converting whatever JSON type it finds to the
 * field's type. After that, getters read only memory, while each setter updates its field and then
 * writes the same key.
 */
#include "model/ane/MyStatistics.h"

#include <cmath>
#include <cstdlib>

#include "app/Log.h"
#include "model/LibConsts.h"
#include "rt/Decimal.h"
#include "utils/SharedObjectUtil.h"

namespace model {
namespace {

// A stored value read as a Boolean: its truth value.
bool truthOf(const rt::Json& v) {
    // Text is judged by length alone, so "false" and "0" both give true; arrays and objects give
    // true even when empty.
    if (v.is_boolean()) return v.get<bool>();
    if (v.is_number()) {
        const double d = v.get<double>();
        // NaN compares unequal to 0, so without its own test it would count as true.
        return d != 0 && !std::isnan(d);
    }
    if (v.is_string()) return !v.get<std::string>().empty();
    return !v.is_null();
}

// A stored value read as an integer: a fraction is cut, a non-number gives 0.
int integerOf(const rt::Json& v) {
    double d = 0;
    if (v.is_number()) {
        d = v.get<double>();
    } else if (v.is_string()) {
        const std::string s = v.get<std::string>();
        const char* end = nullptr;
        d = rt::parseDecimal(s.c_str(), &end);
        // The number must fill the whole text; with characters left over after it the result is 0,
        // not the leading number.
        if (s.empty() || end != s.c_str() + s.size()) d = 0;
    }
    // Casting a double that is not finite or lies outside the int range is undefined, so both
    // cases are settled before the cast: 3000000000 becomes 2147483647.
    if (!std::isfinite(d)) return 0;
    d = std::trunc(d);
    if (d > 2147483647.0) return 2147483647;
    if (d < -2147483648.0) return -2147483647 - 1;
    return static_cast<int>(d);
}

void write(const char* key, const rt::Json& value) {
    utils::SharedObjectUtil::setProperty(LibConsts::SHARED_OBJECT_NAME, key, value);
}

}  // namespace

void MyStatistics::initialize() {
    const rt::Json data = utils::SharedObjectUtil::getSharedObjectData(LibConsts::SHARED_OBJECT_NAME);
    // The field's current value doubles as the default: with no stored hints, -999 is written. A
    // key that is present but null does not count as missing and reads as false, or as 0 in
    // readInt.
    auto readBool = [&](const char* key, bool& field) {
        if (data.is_object() && data.contains(key)) field = truthOf(data[key]);
        else write(key, field);
    };
    auto readInt = [&](const char* key, int& field) {
        if (data.is_object() && data.contains(key)) field = integerOf(data[key]);
        else write(key, field);
    };
    readInt("hands", hands_);
    readBool("isRated", isRated_);
    readBool("isAlreadyClickRatePromt", isAlreadyClickRatePromt_);
    readBool("isAlreadyTrySequel", isAlreadyTrySequel_);
    readBool("isGetRewardByRate", isGetRewardByRate_);
    readInt("levels", levels_);
    // This key and the next differ from the field names; they must match the ones the setters
    // write, or saved progress would not be read back.
    readInt("game_cur_level", curLevel_);
    readInt("game_cur_hints", hints_);
}

void MyStatistics::hands(int v) {
    hands_ = v;
    write("hands", v);
}
void MyStatistics::isRated(bool v) {
    isRated_ = v;
    write("isRated", v);
}
void MyStatistics::isAlreadyClickRatePromt(bool v) {
    isAlreadyClickRatePromt_ = v;
    write("isAlreadyClickRatePromt", v);
}
void MyStatistics::isAlreadyTrySequel(bool v) {
    isAlreadyTrySequel_ = v;
    write("isAlreadyTrySequel", v);
}
void MyStatistics::isGetRewardByRate(bool v) {
    isGetRewardByRate_ = v;
    write("isGetRewardByRate", v);
}
void MyStatistics::levels(int v) {
    levels_ = v;
    write("levels", v);
    app::Log::traced("set levels", v);
}
void MyStatistics::curLevel(int v) {
    curLevel_ = v;
    write("game_cur_level", v);
}
void MyStatistics::hints(int v) {
    hints_ = v;
    write("game_cur_hints", v);
}

}  // namespace model
