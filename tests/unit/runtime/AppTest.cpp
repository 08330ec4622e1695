// Opening addresses, lifecycle events and the modal dialogs of the runtime.
#include <gtest/gtest.h>

#include "rt/App.h"
#include "rt/Dialogs.h"
#include "rt/Log.h"
#include "support/Headless.h"
#include "support/Must.h"

namespace {

using AppTest = support::HeadlessTest;

TEST_F(AppTest, OnlyWebAndStoreAddressesAreOpened) {
    const std::pair<const char*, bool> cases[] = {
        {"http://example.com/a?b=c", true},
        {"https://example.com", true},
        {"HTTPS://EXAMPLE.COM", true},
        {"market://details?id=com.example", true},
        {"itms-apps://itunes.example.com/app/id1", true},
        {"amzn://apps/android?p=com.example", true},
        {"samsungapps://ProductDetail/com.example", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://example.com", false},
        {"https://example.com/\nInjected: yes", false},
        {"https://example.com/\x7f", false},
        {"http://", false},
        {"", false},
        {"xdg-open https://example.com", false},
    };
    std::vector<std::string> expected;
    for (auto [url, ok] : cases) {
        EXPECT_EQ(rt::openUrl(url), ok) << url;
        if (ok) expected.push_back(url);
    }
    EXPECT_EQ(rt::openedUrls(), expected);
    EXPECT_EQ(host().recordingUrls().opened, expected);
    // The doubled backslash makes this the literal text \x0A: the newline is written to the log in
    // escaped form, so a refused address cannot start a log line of its own.
    EXPECT_TRUE(rt::logContains("openUrl: refused \"https://example.com/\\x0AInjected: yes\""));
}

TEST_F(AppTest, LifecycleKeepAwakeClipboardAndExit) {
    std::vector<std::string> seen;
    // Both listeners append to the same vector, so it shows the order across the two event types
    // as well as the number of dispatches.
    rt::App::instance().addEventListener(rt::ev::Deactivate, [&](rt::Event& e) { seen.push_back(e.type); });
    rt::App::instance().addEventListener(rt::ev::Activate, [&](rt::Event& e) { seen.push_back(e.type); });
    rt::App::instance().deactivate();
    EXPECT_FALSE(rt::App::instance().active());
    rt::App::instance().deactivate();  // repeated calls still dispatch
    rt::App::instance().activate();
    EXPECT_EQ(seen, (std::vector<std::string>{"deactivate", "deactivate", "activate"}));
    rt::App::instance().setKeepAwake(true);
    EXPECT_TRUE(host().keepAwake);
    rt::setClipboardText("copied");
    EXPECT_EQ(host().clipboard, "copied");
    EXPECT_FALSE(rt::App::instance().exitRequested());
    rt::App::instance().exit();
    EXPECT_TRUE(rt::App::instance().exitRequested());
    // A new run starts clean: no old listeners, no exit request.
    restart({});
    // Emptied first because it still holds three entries from the earlier run; anything found in
    // it below could only come from a listener that survived the restart.
    seen.clear();
    rt::App::instance().deactivate();
    EXPECT_TRUE(seen.empty());
    EXPECT_FALSE(rt::App::instance().exitRequested());
}

TEST_F(AppTest, DialogsQueueAndAnswerInALaterTurn) {
    std::vector<std::string> answers;
    // Joins the zero-based button index and its label, so pressing "Yes" among {"No", "Yes"} is
    // recorded as "1:Yes".
    auto record = [&](int i, const std::string& label) { answers.push_back(std::to_string(i) + ":" + label); };
    rt::Dialogs::show({"Quit?", "Leave the game?", {"No", "Yes"}, record});
    rt::Dialogs::show({"Second", "", {"OK"}, record});
    ASSERT_TRUE(rt::Dialogs::isOpen());
    EXPECT_EQ(rt::Dialogs::current()->title, "Quit?");
    // A label that matches no button returns false and leaves the dialog open, which is why the
    // press of "Yes" after it still succeeds.
    EXPECT_FALSE(rt::Dialogs::press("Maybe"));
    EXPECT_TRUE(rt::Dialogs::press("Yes"));
    EXPECT_TRUE(answers.empty()) << "the answer comes in a later turn";
    // The queue moves on within the press itself: the second dialog is current before the first
    // one's answer has been delivered.
    EXPECT_EQ(rt::Dialogs::current()->title, "Second");
    advance(1);
    EXPECT_EQ(answers, std::vector<std::string>{"1:Yes"});
    rt::Dialogs::press("OK");
    advance(1);
    EXPECT_EQ(answers, (std::vector<std::string>{"1:Yes", "0:OK"}));
    EXPECT_FALSE(rt::Dialogs::isOpen());
    // With the queue empty, the dialog views must be gone from the overlay too, or they would go
    // on covering the stage.
    EXPECT_EQ(rt::Runtime::get().overlay().numChildren(), 0);
}

TEST_F(AppTest, DialogButtonsAreTappableAndBlockTheStage) {
    int stageClicks = 0;
    auto under = std::make_shared<rt::Shape>();
    // The painter draws nothing; the 800 by 480 rectangle passed with it gives the shape the area
    // that taps can hit.
    under->setPainter([](rt::Canvas&) {}, {0, 0, 800, 480});
    under->addEventListener(rt::ev::Click, [&](rt::Event&) { ++stageClicks; });
    stage().addChild(under);
    // Records what the stage itself hears. It is compared before the last tap on the shape below,
    // because that tap gets through and would add entries.
    std::vector<std::string> stageHeard;
    for (const char* type : {rt::ev::MouseDown, rt::ev::MouseUp, rt::ev::Click})
        stage().addEventListener(type, [&stageHeard](rt::Event& e) { stageHeard.push_back(e.type); });
    std::string answer;
    rt::Dialogs::show({"Rate", "Do you like it?", {"Later", "Rate now"}, [&](int, const std::string& l) { answer = l; }});
    auto dialog = std::dynamic_pointer_cast<rt::Container>(rt::Runtime::get().overlay().getChildByName("dialog"));
    ASSERT_NE(dialog, nullptr);
    std::string why;
    EXPECT_FALSE(support::tap(*under, &why)) << "the dim layer covers the stage";
    support::tapAt(5, 5);
    // Buttons are named "button" plus their zero-based index, so "button1" is "Rate now".
    auto second = dialog->getChildByName("button1");
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(support::tap(*second, &why)) << why;
    advance(1);
    EXPECT_EQ(answer, "Rate now");
    EXPECT_EQ(stageClicks, 0);
    // Presses on the dialog are not the game's; releases still reach the stage (drags end).
    EXPECT_EQ(stageHeard, (std::vector<std::string>{"mouseUp", "mouseUp"}));
    // Once the dialog is answered the same tap succeeds, so it was the dialog that blocked the
    // shape earlier.
    EXPECT_TRUE(support::tap(*under, &why)) << why;
    EXPECT_EQ(stageClicks, 1);
}

TEST_F(AppTest, ADialogButtonLabelTooWideForItsButtonIsDrawnSmallerOnOneLine) {
    rt::Dialogs::show({"Rate", "Like it?", {"Rate Now", "Ask Me Later", "Don't ask again"}, nullptr});
    auto dialog = std::dynamic_pointer_cast<rt::Container>(rt::Runtime::get().overlay().getChildByName("dialog"));
    ASSERT_NE(dialog, nullptr);
    const double sizes[] = {18, 0, 0};  // 0: smaller than 18, and the label fits
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        auto button = std::dynamic_pointer_cast<rt::Container>(dialog->getChildByName("button" + std::to_string(i)));
        ASSERT_NE(button, nullptr);
        std::shared_ptr<rt::TextField> label;
        for (const auto& child : button->children())
            if (auto t = std::dynamic_pointer_cast<rt::TextField>(child)) label = t;
        ASSERT_NE(label, nullptr);
        const rt::TextFormat& f = label->format();
        // Measures with the font, size and weight taken from the label's own format, so a reduced
        // size is the one that counts.
        double w = rt::Runtime::get().host().measureText(label->text(), rt::Font{f.font, f.size, f.bold, false});
        // Leaves 4 units of the box unused: a box 100 wide takes text up to 96.
        EXPECT_LE(w, label->boxWidth() - 4) << "the label fits its button";
        if (sizes[i] > 0) EXPECT_DOUBLE_EQ(f.size, sizes[i]);
        else EXPECT_LT(f.size, 18);
    }
}

// For a toast of 1000 ms, looks at 800 ms, when it is still present but already partly
// transparent, and at 1100 ms, when it must have left the overlay.
TEST_F(AppTest, ToastShowsThenFadesAway) {
    rt::Dialogs::toast("Copied to clipboard", 1000);
    EXPECT_EQ(rt::Dialogs::lastToast(), "Copied to clipboard");
    auto& ov = rt::Runtime::get().overlay();
    ASSERT_NE(ov.getChildByName("toast"), nullptr);
    EXPECT_FALSE(rt::Dialogs::isOpen()) << "a toast is no dialog";
    advance(800);
    ASSERT_NE(ov.getChildByName("toast"), nullptr);
    EXPECT_LT(support::must(ov.getChildByName("toast"), "toast").alpha(), 1.0);
    advance(300);
    EXPECT_EQ(ov.getChildByName("toast"), nullptr);
}

}  // namespace
