#pragma once
// Store pages, the more-games target, the review page, the share flow and the walkthrough and
// share prompts.
#include <string>

namespace utils {

struct ShareUtil {
    static void init();
    static void share_1();
    // Opens the store page of another app (or of this game when appId is empty).
    static void gotoMarket(const std::string& appId = "");
    static void MOREGAMES();
    static void rate();
    static void trySequel();
    static void resetForTest();
};

}  // namespace utils
