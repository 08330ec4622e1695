// A play-through: its start, the play timer, pause and resume, its end, and the end view.
#include <algorithm>
#include <cmath>
#include <limits>

#include "ads/AdIosUtil.h"
#include "ads/ManifestUtil_IOS.h"
#include "app/GameApp.h"
#include "game/Data.h"
#include "game/GameClipHandlers.h"
#include "game/pauseMc.h"
#include "game/soundMc.h"
#include "rt/Display.h"
#include "rt/Sound.h"
#include "utils/ShareUtil.h"

namespace game {

namespace {
void makeButton(const rt::DisplayPtr& d) {
    if (auto b = rt::as<rt::InteractiveObject>(d)) b->buttonMode = true;
}
}  // namespace

// Prepares the column first and leaves the rest to startgame after a short delay. The delay holds
// only a weak pointer, and entering the frame again cancels a start still pending, so startgame
// does not run twice.
void Symbol2_1::startFrame() {
    sount = true;
    stop();
    nums = 0;
    ScrollbarContentExampleView();
    std::weak_ptr<rt::DisplayObject> weak = weak_from_this();
    if (handlers_->startDelay) rt::cancelDelay(handlers_->startDelay);
    handlers_->startDelay = rt::delay(5, [weak] {
        if (auto self = std::static_pointer_cast<Symbol2_1>(weak.lock())) {
            // A handle of 0 means nothing is pending, so the destructor will not cancel a delay
            // that has already fired.
            self->handlers_->startDelay = 0;
            self->startgame();
        }
    }, weak);
}

void Symbol2_1::startgame() {
    // A play-through that was never ended leaves nothing behind.
    handlers_->play.clear();
    // The old timer is stopped before id gets a new one; two running timers would count each
    // second twice.
    if (id) id->stop();

    lastFrame = "";
    lastobj = "";
    Data::bgsoundon = true;
    Data::effctsound = true;
    if (auto s = soundPanel()) s->Soundinit();
    inventaryitemcount = kSlotCount;

    std::weak_ptr<rt::DisplayObject> weak = weak_from_this();
    auto self = [weak] { return std::static_pointer_cast<Symbol2_1>(weak.lock()); };
    id = rt::Timer::create(1000);
    id->addEventListener(rt::ev::Timer, [self](rt::Event&) {
        if (auto s = self()) s->tick();
    });
    id->start();
    if (auto mute = getChildByName("btnMute")) {
        makeButton(mute);
        // Listeners go into the play group so that removel, or the next startgame, can take them
        // all off together.
        handlers_->play.add(mute, rt::ev::Click, [self](rt::Event&) {
            auto s = self();
            if (auto panel = s ? s->soundPanel() : nullptr) panel->show(true);
        });
    }
    if (auto p = getChildByName("pausebut")) {
        makeButton(p);
        handlers_->play.add(p, rt::ev::MouseDown, [self](rt::Event&) {
            if (auto s = self()) s->pause();
        });
    }
    hideinventary();
    installColumnScrolling();
    if (Data::wet_Cloth) visiblefalse(19);
    handlers_->play.add(rt::ev::Click, [self](rt::Event& e) {
        if (auto s = self()) s->onTap(e);
    });
    // Comes last, so the scene's frame script runs with the timer and listeners in place. After a
    // continue, the label is the one sharedfun restored.
    go(Data::currentlabel);
}

// The timer keeps firing during a pause; the early return is what keeps paused seconds out of the
// count and the save.
void Symbol2_1::tick() {
    if (pausevar) return;
    // A saved play time may already stand at the largest value: it stops there.
    if (Data::timeCount < std::numeric_limits<int>::max()) ++Data::timeCount;
    store().set("timeCount", Data::timeCount);
    // The title offers its continue button only when this key exists.
    store().set("saved", "saved");
}

void Symbol2_1::pause() {
    pausevar = true;
    if (auto o = pauseOverlay()) o->gotoAndStop(2);
    rt::SoundMixer::stopAll();
    ads::AdIosUtil::getInstance().showInterstitialByAdTypeAndFailTimes(1);
}

// Called by pauseMc once the overlay is back on frame 1. Outside a play-through it only clears
// pausevar.
void Symbol2_1::soundreset() {
    pausevar = false;
    if (!sount) return;
    auto o = pauseOverlay();
    if (!o || o->currentFrame() == 1) {
        if (auto s = soundPanel()) s->Soundinit();
    } else {
        // The overlay still shows the pause screen, so the clip stays paused and the music is not
        // restarted.
        pausevar = true;
    }
}

void Symbol2_1::removel() {
    rt::SoundMixer::stopAll();
    if (id) {
        id->stop();
        id.reset();
    }
    // Besides the listeners, any half-finished drag is dropped, so a later release finds clicked
    // false and does nothing.
    handlers_->play.clear();
    clicked = false;
    globalMc.reset();
}

void Symbol2_1::playsound(const char* name) { playsound(std::string(name)); }

void Symbol2_1::playsound(const std::string& name) {
    if (!Data::effctsound) return;
    rt::SoundTransform t;
    t.volume = Data::volumse;
    rt::Sound(name).play(0, 0, t);
}

// Order matters here: the score is worked out from Data::timeCount before resets and the cleared
// slot wipe the play-through.
void Symbol2_1::endView() {
    sount = false;
    stop();
    // The timer must not write "saved" into the slot cleared below.
    if (id || !handlers_->play.empty()) removel();
    int seconds = std::max(1, Data::timeCount);  // a play time of 0 scores as one second
    // Shorter play times score higher: 250 seconds give 4000, 3 seconds give 333333 after
    // rounding.
    if (auto score = child<rt::TextField>("score"))
        score->setText(std::to_string(std::lround(1000000.0 / seconds)));
    if (auto root = app::gameApp())
        if (root->manifest) root->manifest->tryPromotion_gameing(true);
    ads::AdIosUtil::getInstance().showInterstitialAd();
    utils::ShareUtil::share_1();
    Data::resets();
    store().clear();
    rt::SoundMixer::stopAll();
    if (auto again = getChildByName("playagnbtn")) {
        makeButton(again);
        again->addEventListener(rt::ev::Click, [this](rt::Event&) { playAgain(); });
    }
}

void Symbol2_1::playAgain() {
    Data::resets();
    store().clear();
    go("start");
    ads::AdIosUtil::getInstance().showInterstitialByAdTypeAndFailTimes(1);
}

}  // namespace game
