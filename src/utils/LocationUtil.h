#pragma once
// The device language and the tests built on it (by language only, not by region).
#include <string>

namespace utils {

struct LocationUtil {
    // "en", "ru", "it", "zh-CN", "zh-TW", ... as the platform reports it.
    static std::string language();
    static std::string getLanguage() { return language(); }
    static bool isLocatedInChina();   // language is exactly "zh-CN"
    static bool isLocatedInTaiwan();  // "zh-TW"
    static bool isLocatedInRussian(); // "ru"
    static bool isChina() { return isLocatedInChina(); }
};

}  // namespace utils
