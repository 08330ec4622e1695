#pragma once
// The sound panel: plays the looping music and holds the music and effects switches and the
// volume slider. Hidden until the mute button of a play view shows it.
#include <memory>

#include "game/StageListeners.h"
#include "rt/Geometry.h"
#include "rt/MovieClip.h"
#include "rt/Sound.h"

namespace game {

class soundMc : public rt::MovieClip {
  public:
    RT_KIND(soundMc, rt::MovieClip)
    static constexpr double kTrack = 200;  // the knob's track length in units

    soundMc();

    std::shared_ptr<rt::SoundChannel> mySoundChanel;
    rt::SoundTransform mySoundTransform;
    rt::Rect bounds;      // the knob's track
    double num1 = 0;      // the last knob offset taken over
    bool dragging = false;

    // Starts or stops the music after the music switch.
    void Soundinit();
    // Shows the effects switch's state.
    void effectfun();
    // Reads the knob and takes its offset over as the volume (run every frame while shown).
    void readSlider();
    // Shows or hides the panel. The slider is read on every frame while it shows; hidden, its
    // knob cannot move, so no frame needs to wake the game for it.
    void show(bool on);

  private:
    using Handler = void (soundMc::*)(rt::Event&);
    void setUp();
    // The listeners' work: the switches, the knob's drag and the close button.
    void toggleEffects(rt::Event&);
    void toggleMusic(rt::Event&);
    void grabKnob(rt::Event& e);
    void dragKnob(rt::Event& e);
    void dropKnob(rt::Event&);
    void closePanel(rt::Event&);
    void showSwitch(const char* btn, const char* indicator, bool on);
    std::shared_ptr<rt::MovieClip> knob() const;
    StageListeners stageListeners_;
    StageListeners frameReader_;
    double grabOffset_ = 0;
};

}  // namespace game
