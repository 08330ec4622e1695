/*
 * Defines clickable pickup clips and a target clip, and registers them in the library by class
 * name, with one pickup class for each row of kDemoItems. A click on a pickup passes its item and
 * flag to the game clip, whose inventory code does the rest.
 */
#include "game/DemoClips.h"

#include "game/Data.h"
#include "game/Symbol2_1.h"
#include "rt/Library.h"

namespace game {

DemoPickup::DemoPickup(int item, std::string flag) : item_(item), flag_(std::move(flag)) {
    buttonMode = true;
    mouseChildren = false;
    addFrameScript(1, [this] {
        stop();
        // An item whose flag is already true must not be offered again when its clip is made anew.
        if (Data::get(flag_)) setVisible(false);
    });
    addEventListener(rt::ev::Click, [this](rt::Event&) {
        auto g = gameClip();
        if (!g || Data::get(flag_)) return;
        g->playsound("itemcollect");
        g->clickFunction(item_, flag_);
        setVisible(false);
    });
}

DemoTarget::DemoTarget() {
    addFrameScript(1, [this] { stop(); });
    addFrameScript("end", [this] { stop(); });
}

void registerDemoClasses() {
    auto& lib = rt::Library::instance();
    for (const auto& d : kDemoItems) {
        // Copied so that each maker owns its values when the library calls it later. An item 5
        // would be registered as "DemoPickup5".
        int item = d.item;
        std::string flag = d.flag;
        lib.addClass("DemoPickup" + std::to_string(item),
                     [item, flag] { return std::make_shared<DemoPickup>(item, flag); });
    }
    lib.addClass("DemoTarget", [] { return std::make_shared<DemoTarget>(); });
}

}  // namespace game
