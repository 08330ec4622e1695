// Gives the scene clips of the art their behaviour.
#include <memory>

#include "app/Classes.h"
#include "library/clips/Parts.h"
#include "rt/Library.h"
#include "scenes/CoinBoard.h"
#include "scenes/DialLocks.h"
#include "scenes/Doors.h"
#include "scenes/Ending.h"
#include "scenes/HintBoard.h"
#include "scenes/Holders.h"
#include "scenes/InterfaceClips.h"
#include "scenes/KnobLocks.h"
#include "scenes/LinkButtons.h"
#include "scenes/Movers.h"
#include "scenes/OrderPanels.h"
#include "scenes/PickupClips.h"
#include "scenes/Reactions.h"
#include "scenes/SwitchLocks.h"

namespace scenes {

namespace {
// Wraps the object maker in a plain function without arguments, so that its address fits the
// `make` pointer of a ClassRow whatever T is. T must therefore be constructible without arguments:
// Symbol100_366, for example, passes `true` to TwelveSwitchLock in its own constructor, because
// nothing can be handed over from here.
template <class T>
std::shared_ptr<rt::DisplayObject> make() {
    return rt::makeObject<T>();
}

// A table of names and makers (static data) rather than one call each: the web build's start-up
// code stays small.
struct ClassRow {
    // The name the maker is registered under. It points to a string literal made by the macro
    // below, so it stays valid for the whole run and needs no owner.
    const char* symbol;
    std::shared_ptr<rt::DisplayObject> (*make)();
};

// Builds the name and the maker from one token, so the two can't drift apart:
// IRONHOLD_CLASS(sdd_87) becomes {"sdd_87", make<sdd_87>}, with its comma, which is why rows can
// stand side by side without separators. Renaming a C++ class and its row also changes the
// registered name, so the name that the art uses has to change with it.
#define IRONHOLD_CLASS(Name) {#Name, make<Name>},
// A new scene clip needs its header included above and a row here; declaring the class alone does
// not register it. The groups are only for reading, since the loop in registerClasses treats the
// rows alike.
const ClassRow kClasses[] = {
    // Pickups and mirrors.
    IRONHOLD_CLASS(Symbol4_350) IRONHOLD_CLASS(jhi_91) IRONHOLD_CLASS(Symbol18_351) IRONHOLD_CLASS(Symbol20_352)
    IRONHOLD_CLASS(Symbol62_145) IRONHOLD_CLASS(Symbol119_397) IRONHOLD_CLASS(Symbol59_359)
    IRONHOLD_CLASS(Symbol71_360) IRONHOLD_CLASS(Symbol74_312) IRONHOLD_CLASS(Symbol86_362)
    IRONHOLD_CLASS(Symbol65copy_59) IRONHOLD_CLASS(Symbol64copy_97) IRONHOLD_CLASS(Symbol66copy_131)
    IRONHOLD_CLASS(Symbol140_164) IRONHOLD_CLASS(sadcdscopy_290) IRONHOLD_CLASS(Symbol146copy_328)
    IRONHOLD_CLASS(Symbol148_319)
    // Locks.
    IRONHOLD_CLASS(Symbol2copy10_84) IRONHOLD_CLASS(SDSD_109) IRONHOLD_CLASS(Symbol3copy_166) IRONHOLD_CLASS(DFDFD_99)
    IRONHOLD_CLASS(Symbol12_309) IRONHOLD_CLASS(Symbol87_291) IRONHOLD_CLASS(Symbol100_366)
    IRONHOLD_CLASS(Symbol100copy_302) IRONHOLD_CLASS(jjkkjjkjkjkjk_379) IRONHOLD_CLASS(dds_371)
    IRONHOLD_CLASS(jjkkjjkjkjkjkcopy_329)
    // Reactions, holders, boards, two-state pictures.
    IRONHOLD_CLASS(sdd_87) IRONHOLD_CLASS(SA_104) IRONHOLD_CLASS(XCXCXCX_354) IRONHOLD_CLASS(Symbol16_402)
    IRONHOLD_CLASS(Symbol11_142) IRONHOLD_CLASS(Symbol82_289) IRONHOLD_CLASS(Symbol17_304)
    IRONHOLD_CLASS(Symbol9_38) IRONHOLD_CLASS(Symbol8_36) IRONHOLD_CLASS(Symbol10_40) IRONHOLD_CLASS(Symbol7_34)
    IRONHOLD_CLASS(Symbol12_154) IRONHOLD_CLASS(Symbol13_155) IRONHOLD_CLASS(Symbol15copy_157)
    IRONHOLD_CLASS(Symbol14copy_156) IRONHOLD_CLASS(xxcxc_32) IRONHOLD_CLASS(Symbol80_148)
    IRONHOLD_CLASS(Symbol62copy_177) IRONHOLD_CLASS(Symbol68_396) IRONHOLD_CLASS(fgfgfgfgfgfgfgfgfgfgfgfgfgfgfgfg_132)
    IRONHOLD_CLASS(Symbol70_71) IRONHOLD_CLASS(FGF_121)
    // Movers, doors and the escape.
    IRONHOLD_CLASS(Match_Box_133) IRONHOLD_CLASS(Symbol106_169) IRONHOLD_CLASS(Symbol8copy4_320)
    IRONHOLD_CLASS(XXZXcopy_364) IRONHOLD_CLASS(Wire_Puzzlecopy_294) IRONHOLD_CLASS(Symbol6_194)
    IRONHOLD_CLASS(Zzzasx_279) IRONHOLD_CLASS(Symbol88copy3_197) IRONHOLD_CLASS(Symbol88copy4_348)
    IRONHOLD_CLASS(ddscopy_343) IRONHOLD_CLASS(Symbol28copy4_395) IRONHOLD_CLASS(sdkccopy3_313)
    // Order panel.
    IRONHOLD_CLASS(Symbol6copy10_178)
    // Link buttons and interface clips.
    IRONHOLD_CLASS(DuplicateItemsFolderram_14) IRONHOLD_CLASS(DuplicateItemsFolderram_275)
    IRONHOLD_CLASS(DuplicateItemsFolderram_17) IRONHOLD_CLASS(web03_24) IRONHOLD_CLASS(web06_25)
    IRONHOLD_CLASS(web07_27) IRONHOLD_CLASS(web08_26) IRONHOLD_CLASS(Symbol8copy97_411)
    IRONHOLD_CLASS(Symbol8copy98_412) IRONHOLD_CLASS(Symbol8copy99_406) IRONHOLD_CLASS(Symbol8copy100_410)
    IRONHOLD_CLASS(Symbol8copy101_413) IRONHOLD_CLASS(Symbol8copy102_418) IRONHOLD_CLASS(Symbol8copy103_417)
    IRONHOLD_CLASS(Symbol8copy104_416) IRONHOLD_CLASS(Symbol8copy105_419) IRONHOLD_CLASS(Symbol8copy106_415)
    IRONHOLD_CLASS(Symbol8copy107_414) IRONHOLD_CLASS(Symbol8copy108_420) IRONHOLD_CLASS(Symbol1copy14_237)
    IRONHOLD_CLASS(Symbol60copy_222) IRONHOLD_CLASS(Symbol5copy18_249) IRONHOLD_CLASS(gregerg_18)
    IRONHOLD_CLASS(Symbol50_144) IRONHOLD_CLASS(_124141copy_235) IRONHOLD_CLASS(sprite1023_431)
    IRONHOLD_CLASS(Symbol7copy16_238)
};
#undef IRONHOLD_CLASS
}  // namespace

// Fills the shared library in two passes: first the clips with a class of their own, by table,
// then the plain parts, which have a name each but share one class.
void registerClasses() {
    for (const ClassRow& row : kClasses) rt::Library::instance().addClass(row.symbol, row.make);
    // The parts of the art that rest until their clip moves them.
    using namespace library::views;
    // The maker captures nothing, so a StillPart is not told which of the eight names it was made
    // for. A part that needs behaviour of its own needs a class and a row in the table instead of
    // a place in this list. The names come from library::views through the using line above.
    for (const char* part : {kDial10, kDial9, kToggle, kKnob, kLamp, kOrderSwitch, kCoinSwitch, kBackdrop})
        rt::Library::instance().addClass(part, [] { return std::make_shared<StillPart>(); });
}

}  // namespace scenes
