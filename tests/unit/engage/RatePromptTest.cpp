// The platform rate prompt's set-up: texts per language, the calls in their order with their
// arguments, one launch per run, one show per run.
#include "EngageFixture.h"
#include "ane/rate/RatePromptExtension.h"
#include "utils/RateUtil_dovo_ane.h"

namespace engagetest {
namespace {

using utils::RateUtil_dovo_ane;
constexpr const char* RATE = ane::RatePromptExtension::EXTENSION_ID;

// Reduces the recorded calls to their names in order, so a whole sequence can be compared at once.
std::vector<std::string> functionsOf(const std::vector<rt::ExtensionCall>& calls) {
    std::vector<std::string> out;
    for (const auto& c : calls) out.push_back(c.function);
    return out;
}

using RatePromptTest = EngageTest;

TEST_F(RatePromptTest, CreateTakesTheIdTheTextsOfTheLanguageAndTheThresholds) {
    model::GameURLs::APPLE_APP_ID = "";  // not configured in this build: passed as it is
    struct Case {
        const char* lang;
        std::vector<rt::Json> args;
    };
    // The arguments are the id, the game's name, the message, the three button labels and three
    // numbers. The numbers do not change with the language, and French gets the English texts.
    const Case cases[] = {
        {"fr", {"", "Ironhold EN", "Like our game? Give us a 5 star review!", "Rate Now", "Ask Me Later", "Don't ask again", 5, 0, 0}},
        {"zh-CN", {"", "铁牢CN", "喜欢我们的游戏吗？请给我们一个五星评价。", "评价", "以后再说", "取消", 5, 0, 0}},
        {"zh-TW", {"", "鐵牢TW", "喜歡我們的遊戲嗎？請給我們一個五星評價。", "評價", "以後再說", "取消", 5, 0, 0}},
        {"ru", {"", "Ironhold RU", "Как нашей игре? Дайте нам 5-звездочный отзыв!", "скорость", "Напомнить позже", "отменить", 5, 0, 0}},
        {"it", {"", "Ironhold IT", "Ti piace il nostro gioco? Dacci un giudizio a 5 stelle!", "tasso", "Ricorda in seguito", "cancellare", 5, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lang);
        // Recorded calls pile up across rounds; without clearing them, the expected single call
        // would hold only for the first language.
        rt::ExtensionRegistry::instance().clearCalls();
        language(c.lang);
        RateUtil_dovo_ane::init();
        auto calls = callsTo(RATE);
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].function, ane::RatePromptExtension::fnCreate);
        EXPECT_EQ(calls[0].args, c.args);
    }
}

TEST_F(RatePromptTest, TenActivationsReportOneLaunchAndShowAsksOnlyOnce) {
    RateUtil_dovo_ane::init();
    for (int i = 0; i < 10; ++i) RateUtil_dovo_ane::onAppActivate();
    EXPECT_TRUE(RateUtil_dovo_ane::show());
    EXPECT_FALSE(RateUtil_dovo_ane::show());
    using P = ane::RatePromptExtension;
    // Ten activations leave one fnLaunched. show() asks fnRated before it calls fnShow, and the
    // second show() adds no call at all, not even the question.
    EXPECT_EQ(functionsOf(callsTo(RATE)),
              (std::vector<std::string>{P::fnCreate, P::fnLaunched, P::fnRated, P::fnShow}));
    // fnShow gets the same five texts as fnCreate, without the id in front and the numbers behind.
    EXPECT_EQ(callsTo(RATE).back().args,
              (std::vector<rt::Json>{"Ironhold EN", "Like our game? Give us a 5 star review!", "Rate Now", "Ask Me Later",
                                     "Don't ask again"}));
    EXPECT_TRUE(RateUtil_dovo_ane::isAlreadyShow);
}

TEST_F(RatePromptTest, ARatedVersionOrAMissingExtensionShowsNothing) {
    RateUtil_dovo_ane::init();
    ASSERT_TRUE(RateUtil_dovo_ane::show());
    ASSERT_TRUE(rt::Dialogs::isOpen());
    press("Rate Now");  // the stand-in records the version as rated
    // Lifts the once-per-run rule, so that the refusal below can only come from the version being
    // recorded as rated.
    RateUtil_dovo_ane::isAlreadyShow = false;
    EXPECT_FALSE(RateUtil_dovo_ane::show());

    // Both resets are needed: otherwise the rated record or the earlier show could explain the
    // refusal instead of the removed extension. init() and onAppActivate() also have to get by
    // without it.
    RateUtil_dovo_ane::resetForTest();
    ane::RatePromptExtension::resetForTest();
    rt::ExtensionRegistry::instance().remove(RATE);
    RateUtil_dovo_ane::init();
    RateUtil_dovo_ane::onAppActivate();
    EXPECT_FALSE(RateUtil_dovo_ane::show());
    EXPECT_FALSE(rt::Dialogs::isOpen());
}

}  // namespace
}  // namespace engagetest
