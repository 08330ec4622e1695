#pragma once
// The base of every scene clip: flags by name, the save slot, the game clip's view changes and
// input block, taps on named children and one-shot delays that die with the clip.
#include "rt/Function.h"
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "rt/MovieClip.h"

namespace game { class Symbol2_1; }

namespace scenes {

// What a pickup hands out: the item number, its pickup flag, whether a companion picture `C`
// goes with the object, and what the tap asks for besides.
enum class PickupExtra { None, Interstitial, Promotion };
struct PickupOffer {
    int item = 0;
    const char* flag = "";
    bool companion = false;
    PickupExtra extra = PickupExtra::None;
};

class SceneClip : public rt::MovieClip {
  public:
    // Flags of the game state by name. The forms taking a C string serve the names written in
    // the code: no std::string is built at each call.
    static bool flag(const std::string& name);
    static bool flag(const char* name);
    static bool allFlags(std::initializer_list<const char*> names);
    // Sets the flag in the game state and writes it to the save slot at once.
    static void saveFlag(const std::string& name);
    static void saveFlag(const char* name);
    // The running game clip (nullptr in a clip tested on its own).
    static game::Symbol2_1* game();
    // Sends the game clip to a view (a frame label).
    static void gotoView(const std::string& label);
    static void gotoView(const char* label);
    // Drops an item from the inventory (ignored by the inventory when it is not held).
    static void dropItem(int item);
    // All pointer input of the game clip off / on.
    static void blockInput();
    static void unblockInput();
    // The game's effect sound.
    static void playEffect(const std::string& name);

    // A named child as a clip (nullptr when the current frame has none).
    rt::ClipPtr part(const std::string& name) const;
    rt::ClipPtr part(const char* name) const;
    // Moves a child clip one position on; a clip on its last position stays there.
    static void advance(rt::MovieClip& dial);

    // The tap on the offered object `oc` (every pickup clip names its handler so).
    void takeFun1();

  protected:
    // Registers a frame script that keeps this clip alive while it runs (a script that sends the
    // game clip to another view takes this clip off the display list before it returns).
    void script(int frame, rt::Function<void()> fn);

    // Offers an object: hidden when its pickup flag is set, else clickable. The object `oc`
    // is handled by takeFun1; other objects (a second one) by take(offer, name).
    void armPickup(const PickupOffer& offer, const std::string& object = "oc");
    void take(const PickupOffer& offer, const std::string& object);

    // Makes the child clickable (hand cursor) and calls fn on each tap on it. Arming the same
    // child again replaces the earlier handler, so a frame shown twice never taps twice.
    void onTap(const std::string& childName, rt::Function<void(const std::string&)> fn);
    // Makes this clip itself clickable.
    void onTapSelf(rt::Function<void()> fn);
    void stopTaps(const std::string& childName);
    void stopAllTaps();
    // Calls fn after ms unless this clip is gone by then.
    void after(double ms, rt::Function<void()> fn);
    // Whether this clip has left the frame it was on (a goto from a script it ran).
    bool leftFrame(int frame) const { return currentFrame() != frame; }

  private:
    struct Tap {
        std::weak_ptr<rt::DisplayObject> target;
        std::uint64_t id = 0;
    };
    std::map<std::string, Tap> taps_;
    PickupOffer offer_;
};

}  // namespace scenes
