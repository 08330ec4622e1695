#pragma once
// The game clip: the whole game on one timeline (title, side views, the start of a play-through,
// the scene views and the end view), navigation by the name of the tapped object, the play timer,
// pause and resume, the inventory column and dragging items onto their targets.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "library/game/Layout.h"
#include "rt/MovieClip.h"
#include "rt/Store.h"
#include "rt/Time.h"

namespace game {

class containermc;
class soundMc;
class pauseMc;

class Symbol2_1 : public rt::MovieClip {
  public:
    RT_KIND(Symbol2_1, rt::MovieClip)
    Symbol2_1();
    ~Symbol2_1() override;

    // Screens and navigation.
    bool sount = false;      // a play-through is running
    bool pausevar = false;   // the play timer is halted
    std::string backFrame;   // where the down button leads
    std::string lastFrame;   // the view to return to when an item close-up closes
    std::string lastobj;     // the slot whose item close-up is open ("i7")
    std::shared_ptr<rt::Timer> id;              // the one-second play timer
    std::shared_ptr<rt::SharedObject> sharedobj; // the save slot "abcd"
    std::string datastr;     // local date and time as text, taken at frame 1

    void startgame();
    void soundreset();
    void removel();
    void playsound(const std::string& name);
    void playsound(const char* name);
    void sFun();
    void rFun();
    // Save slot: restore of the whole game state, and of the language index.
    void sharedfun();
    void fun();
    void playfn1();
    void continuefun();

    // Inventory: slots 1 to kSlotCount (the library's column of slots has that many).
    static constexpr int kSlotCount = library::game::layout::kSlotCount;
    int inventaryitemcount = 0;
    std::array<bool, kSlotCount + 1> placed{};  // placed[n]: slot n holds an item
    double nums = 0;                // the column's offset after the last scroll
    std::vector<double> posXarray, posYarray;  // home of slot n at index n

    void clickFunction(int itemFrame, const std::string& flagName);
    void visiblefalse(int itemFrame);
    int checkEmpyplace();
    void rearrange();
    // Brings a column scrolled past its end (after an item left it) back to the end.
    void keepColumnInRange();
    void restore();
    void hideinventary();
    void update(double fraction);
    void ScrollbarContentExampleView();
    // The wheel over the inventory panel and a vertical swipe on the column move the scroll bar.
    void installColumnScrolling();
    // Slot n of the column (nullptr when the play views are not shown).
    std::shared_ptr<containermc> slot(int n) const;
    std::shared_ptr<rt::Container> column() const;  // mcContent.mcContainer

    // Item use.
    bool clicked = false;
    std::shared_ptr<containermc> globalMc;
    void downFun(containermc& pressed);
    void upFun();
    void upFun1();

    // The save slot, opened on first use when the title has not opened it yet.
    rt::SharedObject& store();
    // The sound panel and the pause overlay of the play views (nullptr elsewhere).
    std::shared_ptr<soundMc> soundPanel() const;
    std::shared_ptr<pauseMc> pauseOverlay() const;
    // Sets a flag of Data and its key in the save slot at once.
    void saveFlag(const std::string& name);
    void saveFlag(const char* name);
    // Shows each solved-state layer of the current view whose flag has its value, hides the
    // others (the layer rows of the view layout). Run when a scene frame is built and after
    // every flag the game sets.
    void showSolvedLayers();

  private:
    void installFrameScripts();
    void titleFrame();
    void startFrame();
    void sceneFrame(const char* back, bool records, bool marksSaved);
    void onTap(rt::Event& e);
    void go(const std::string& label);
    void go(const char* label);
    void pause();
    void endView();
    void playAgain();
    void OncompleteFunction(int slotNumber, int itemFrame, const std::string& flagName,
                            std::weak_ptr<rt::DisplayObject> flying);
    void tick();
    bool tryRules(containermc& item);

    struct Handlers;
    std::unique_ptr<Handlers> handlers_;
};

// The running game clip, or nullptr.
Symbol2_1* gameClip();

}  // namespace game
