/*
 * Runs the sound settings: a volume slider and two switches, one for music and one for effects.
 * setUp wires the controls, starts the music if it is on and leaves the panel hidden. Dragging
 * only moves the knob; while the panel is shown, readSlider turns the knob's position into
 * Data::volumse once per frame and passes it to the playing channel. The switches flip flags in
 * Data, and Soundinit or effectfun then applies them.
 */
#include "game/soundMc.h"

#include <cmath>

#include "game/Data.h"
#include "rt/Stage.h"

namespace game {

namespace {
constexpr int kForever = 2147483647;

std::shared_ptr<rt::MovieClip> clipOf(const rt::Container* in, const char* name) {
    return in ? in->child<rt::MovieClip>(name) : nullptr;
}
}  // namespace

soundMc::soundMc() {
    // Frame 1 runs once per appearance of the panel, with its children in place.
    addFrameScript(1, [this] {
        stop();
        setUp();
    });
}

std::shared_ptr<rt::MovieClip> soundMc::knob() const {
    return clipOf(clipOf(this, "volumeslider").get(), "mc");
}

void soundMc::setUp() {
    dragging = false;
    auto k = knob();
    // The knob's placed position marks the zero end of the track, so it must be read before setX
    // below moves the knob to the saved volume.
    bounds = {k ? k->x() : 0, k ? k->y() : 0, kTrack, 0};

    // Every listener calls one handler of the panel while it exists: one kind of listener for all.
    std::weak_ptr<rt::DisplayObject> weak = weak_from_this();
    auto on = [weak](Handler h) -> rt::Listener {
        return [weak, h](rt::Event& e) {
            if (auto s = std::static_pointer_cast<soundMc>(weak.lock())) (s.get()->*h)(e);
        };
    };
    for (const char* name : {"bgsoundBtn", "effectsoundBtn"})
        if (auto b = clipOf(this, name)) b->buttonMode = true;
    if (auto b = clipOf(this, "effectsoundBtn")) b->addEventListener(rt::ev::Click, on(&soundMc::toggleEffects));
    if (auto b = clipOf(this, "bgsoundBtn")) b->addEventListener(rt::ev::Click, on(&soundMc::toggleMusic));
    if (k) {
        k->buttonMode = true;
        k->addEventListener(rt::ev::MouseDown, on(&soundMc::grabKnob));
    }
    if (auto c = getChildByName("_closeBtn")) {
        if (auto ci = rt::as<rt::InteractiveObject>(c)) ci->buttonMode = true;
        c->addEventListener(rt::ev::Click, on(&soundMc::closePanel));
    }
    // Move and release are heard on the stage, so a drag goes on when the pointer leaves the knob.
    stageListeners_.add(rt::ev::MouseMove, on(&soundMc::dragKnob));
    stageListeners_.add(rt::ev::MouseUp, on(&soundMc::dropKnob));

    if (k) k->setX(bounds.x + Data::volumse * kTrack);
    // Rounded just as in readSlider, so the first reading sees no change and leaves the volume
    // alone.
    num1 = std::round(Data::volumse * kTrack);
    Soundinit();
    show(false);
}

void soundMc::toggleEffects(rt::Event&) {
    Data::effctsound = !Data::effctsound;
    effectfun();
}

void soundMc::toggleMusic(rt::Event&) {
    Data::bgsoundon = !Data::bgsoundon;
    Soundinit();
}

void soundMc::grabKnob(rt::Event& e) {
    auto kn = knob();
    if (!kn || !kn->parent()) return;
    dragging = true;
    // Remembers where on the knob the press landed; without it the knob would jump to the pointer
    // on the first move.
    grabOffset_ = kn->parent()->globalToLocal({e.stageX, e.stageY}).x - kn->x();
}

void soundMc::dragKnob(rt::Event& e) {
    auto kn = knob();
    if (!dragging || !kn || !kn->parent()) return;
    double x = kn->parent()->globalToLocal({e.stageX, e.stageY}).x - grabOffset_;
    // Clamped to the track, which keeps the volume derived from it between 0 and 1.
    kn->setX(std::fmin(std::fmax(x, bounds.x), bounds.x + bounds.width));
}

void soundMc::dropKnob(rt::Event&) { dragging = false; }

void soundMc::closePanel(rt::Event&) { show(false); }

void soundMc::show(bool on) {
    setVisible(on);
    if (!on) {
        // A hidden panel needs no reading each frame, so the listener is removed.
        frameReader_.clear();
        return;
    }
    // Showing an already open panel must not add a second reader.
    if (!frameReader_.empty()) return;
    std::weak_ptr<rt::DisplayObject> weak = weak_from_this();
    frameReader_.add(rt::ev::EnterFrame, [weak](rt::Event&) {
        if (auto s = std::static_pointer_cast<soundMc>(weak.lock())) s->readSlider();
    });
}

void soundMc::readSlider() {
    auto k = knob();
    if (!k) return;
    double offset = std::round(k->x() - bounds.x);
    // Compared in whole units of the track, so a still knob, or a move too small to change the
    // rounded offset, costs no update.
    if (offset == num1) return;
    num1 = offset;
    Data::volumse = offset / kTrack;
    mySoundTransform.volume = Data::volumse;
    if (mySoundChanel) mySoundChanel->setSoundTransform(mySoundTransform);
}

void soundMc::showSwitch(const char* btn, const char* indicator, bool on) {
    // Frame 1 of both clips is the on state, frame 2 the off state.
    for (const char* name : {btn, indicator})
        if (auto c = clipOf(this, name)) c->gotoAndStop(on ? 1 : 2);
}

void soundMc::Soundinit() {
    // The old channel is stopped first, since this also runs on resume and would otherwise lay a
    // second loop over the first.
    if (mySoundChanel) mySoundChanel->stop();
    if (Data::bgsoundon) {
        mySoundTransform.volume = Data::volumse;
        mySoundChanel = rt::Sound("soundBg").play(0, kForever, mySoundTransform);
        showSwitch("bgsoundBtn", "musicMc", true);
    } else {
        // Turning the music off silences effects that are still sounding too, but later ones can
        // play.
        rt::SoundMixer::stopAll();
        showSwitch("bgsoundBtn", "musicMc", false);
    }
}

void soundMc::effectfun() { showSwitch("effectsoundBtn", "effectMc", Data::effctsound); }

}  // namespace game
