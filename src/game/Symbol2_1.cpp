/*
 * Drives the game as one timeline, where frame scripts set up each view and navigation means
 * jumping to a label. A scene frame goes through sceneFrame, which stops the clip, records where
 * the player is and refreshes the solved layers. Taps arrive in onTap, which picks the next label
 * from the tapped object's name or from backFrame and lastFrame. Flags change through saveFlag,
 * which keeps Data, the save slot and the visible layers in step.
 */
#include "game/Symbol2_1.h"

#include "game/Data.h"
#include "game/GameClipHandlers.h"
#include "game/containermc.h"
#include "game/pauseMc.h"
#include "game/soundMc.h"
#include "rt/Log.h"

namespace game {

namespace {

// Where the down button of each scene frame leads.
const char* backTargetOf(int frame) {
    // The frame sets do not overlap, so the order of the tests does not affect the result: 55
    // leads to "main2", 67 to "main4", and 31 falls through to "main1".
    if (frame == 62) return "zoom33";
    if (frame == 82 || frame == 83) return "main3";
    for (int f : {65, 67, 68, 72, 73, 85})
        if (frame == f) return "main4";
    if ((frame >= 50 && frame <= 61) || frame == 75 || frame == 77 || frame == 80 || frame == 81 ||
        frame == 84)
        return "main2";
    return "main1";  // 31 to 49, 63, 64, 66, 69 to 71, 74, 76, 78, 79
}

}  // namespace

Symbol2_1::Symbol2_1() : handlers_(std::make_unique<Handlers>()) { installFrameScripts(); }

Symbol2_1::~Symbol2_1() {
    // Cleared only when it still points here, so another clip that has registered since stays
    // registered.
    if (Data::stageIns == this) Data::stageIns = nullptr;
    if (handlers_->startDelay) rt::cancelDelay(handlers_->startDelay);
}

Symbol2_1* gameClip() { return rt::as<Symbol2_1>(Data::stageIns); }

void Symbol2_1::installFrameScripts() {
    addFrameScript(1, [this] {
        sount = false;
        pausevar = false;
        Data::stageIns = this;
        datastr = rt::localDateText();
        gotoAndStop("start");
    });
    addFrameScript(11, [this] { titleFrame(); });
    addFrameScript(21, [this] {
        stop();
        if (auto b = getChildByName("backbtn")) {
            if (auto bi = rt::as<rt::InteractiveObject>(b)) bi->buttonMode = true;
            b->addEventListener(rt::ev::Click, [this](rt::Event&) { go("s"); });
        }
    });
    addFrameScript(28, [this] {
        stop();
        // In this time zone the view is skipped and its button is never wired.
        if (datastr.find("GMT+0530") != std::string::npos) {
            go("game");
            return;
        }
        auto b = getChildByName("nextbtn");
        if (!b) return;
        if (auto bi = rt::as<rt::InteractiveObject>(b)) bi->buttonMode = true;
        // The id is known only after addEventListener returns, so the listener reads it through a
        // shared cell when clicked. The button is held weakly, since a strong pointer in its own
        // listener would keep it alive.
        auto id = std::make_shared<rt::ListenerId>(0);
        std::weak_ptr<rt::DisplayObject> weakBtn = b;
        *id = b->addEventListener(rt::ev::Click, [this, weakBtn, id](rt::Event&) {
            if (auto btn = weakBtn.lock()) btn->removeEventListener(rt::ev::Click, *id);
            go("game");
        });
    });
    addFrameScript(29, [this] { startFrame(); });
    addFrameScript(30, [this] { sceneFrame("", true, false); });
    for (int f = 31; f <= 83; ++f) {
        const char* back = backTargetOf(f);
        // back can be captured as a bare pointer because backTargetOf returns string literals,
        // which last as long as the program.
        addFrameScript(f, [this, back, f] {
            sceneFrame(back, true, true);
            if (f == 41) saveFlag("num_Seen");
            if (f == 61) saveFlag("D_Seen");
        });
    }
    // Frames 84 and 85 set a way back but record nothing, so a continue resumes at the view
    // recorded before them.
    addFrameScript(84, [this] { sceneFrame("main2", false, false); });
    addFrameScript(85, [this] { sceneFrame("main4", false, false); });
    addFrameScript(86, [this] { stop(); saveFlag("W_Seen"); });
    addFrameScript(87, [this] { stop(); saveFlag("C_Seen"); });
    addFrameScript(90, [this] { stop(); saveFlag("D_Seen"); });
    addFrameScript(101, [this] { endView(); });
}

void Symbol2_1::sceneFrame(const char* back, bool records, bool marksSaved) {
    stop();
    std::string label = currentFrameLabel();
    if (records && !label.empty()) {
        Data::currentlabel = label;
        store().set("labelname", label);
        if (marksSaved) store().set("saved", "saved");
    }
    // An empty back leaves the earlier target in place, as frame 30 does.
    if (*back) backFrame = back;
    showSolvedLayers();
}

rt::SharedObject& Symbol2_1::store() {
    if (!sharedobj) sharedobj = rt::SharedObject::getLocal("abcd");
    return *sharedobj;
}

void Symbol2_1::saveFlag(const char* name) { saveFlag(std::string(name)); }

void Symbol2_1::saveFlag(const std::string& name) {
    // When Data::set reports false, neither the save slot nor the layers are touched.
    if (!Data::set(name, true)) return;
    store().set(name, true);
    showSolvedLayers();
}

std::shared_ptr<soundMc> Symbol2_1::soundPanel() const { return child<soundMc>("soundmc"); }
std::shared_ptr<pauseMc> Symbol2_1::pauseOverlay() const { return child<pauseMc>("pauseMc"); }

void Symbol2_1::go(const std::string& label) { gotoAndStop(label); }
void Symbol2_1::go(const char* label) { gotoAndStop(std::string(label)); }

void Symbol2_1::onTap(rt::Event& e) {
    if (!e.target) return;
    const std::string name = e.target->name();
    // Both labels can still be empty, lastFrame for one after startgame clears it; "main1" then
    // stands in.
    auto orMain1 = [](const std::string& label) { return label.empty() ? std::string("main1") : label; };
    if (name == "downbtn") {
        playsound("arrowsnd");
        go(orMain1(backFrame));
    } else if (name == "closeBtn") {
        playsound("arrowsnd");
        go(orMain1(lastFrame));
    } else if (name == "closeBtn1") {
        // downFun hid this slot when it opened the close-up, and lastobj is how it is found again.
        // With no name or no column, only the view changes.
        auto s = lastobj.empty() ? nullptr : column() ? column()->child<containermc>(lastobj) : nullptr;
        if (s) s->setVisible(true);
        playsound("arrowsnd");
        if (s && s->strName == "i19" && Data::wet_Cloth) visiblefalse(19);
        go(orMain1(lastFrame));
    } else if (name == "main1") {
        playsound("arrowsnd");
        go("main1");
    } else if (name == "main2" || name == "bmain2") {
        playsound("arrowsnd");
        go("main2");
    } else if (name == "main3" || name == "bmain3") {
        playsound("arrowsnd");
        go("main3");
    } else if (name == "main4" || name == "bmain4") {
        playsound("arrowsnd");
        go("main4");
    } else if (name == "iner8") {
        playsound("arrowsnd");
        // Tested after the exact names, and matches "zoom" anywhere in the name.
        go("iner8");
    } else if (name.find("zoom") != std::string::npos) {
        // The object's name is used as the label itself, so a zoom object must be named after the
        // frame it opens.
        go(name);
        playsound("arrowsnd");
    }
}

void Symbol2_1::sFun() {}
void Symbol2_1::rFun() {}

}  // namespace game
