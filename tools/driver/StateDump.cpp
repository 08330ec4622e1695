/*
 * Builds a snapshot of the running game by reading its globals and singletons, filling one JSON
 * object section by section. Both ad managers pass through one helper, so they report the same
 * fields. Without a game clip, "label" is null, "frame" is 0, "inventory" is empty and the "game"
 * key is absent.
 */
#include "StateDump.h"

#include "ads/AdIosUtil.h"
#include "ads/AdIosUtil_video.h"
#include "game/Data.h"
#include "game/Symbol2_1.h"
#include "game/containermc.h"
#include "rt/App.h"
#include "rt/Dialogs.h"
#include "rt/Log.h"
#include "rt/Runtime.h"
#include "rt/Store.h"

namespace driver {

namespace {

rt::Json adManager(const ads::AdManagerCore& m) {
    return {{"inited", m.inited()},
            {"enable", m.enable()},
            {"platforms", m.adList.size()},
            {"curRation", m.curRation},
            {"curCacheInterstitialRation", m.curCacheInterstitialRation},
            {"numInterstitials", m.numInterstitials}};
}

}  // namespace

rt::Json stateJson() {
    using game::Data;
    rt::Json s = rt::Json::object();
    auto* g = game::gameClip();
    // Both arms are rt::Json so the conditional has one type and a missing clip gives a JSON null.
    s["label"] = g ? rt::Json(g->currentLabel()) : rt::Json(nullptr);
    s["frame"] = g ? g->currentFrame() : 0;
    rt::Json flags = rt::Json::array();
    // Only names of true flags are listed; a known flag that is absent is false.
    for (const auto& n : Data::flagNames())
        if (Data::get(n)) flags.push_back(n);
    s["flags"] = flags;
    s["data"] = {{"currentlabel", Data::currentlabel}, {"timeCount", Data::timeCount},
                 {"langvar", Data::langvar},           {"volumse", Data::volumse},
                 {"bgsoundon", Data::bgsoundon},       {"effctsound", Data::effctsound}};
    rt::Json inventory = rt::Json::array();
    if (g) {
        for (int n = 1; n <= game::Symbol2_1::kSlotCount; ++n) {
            // Unplaced slots are skipped, so array positions are not slot numbers: with only 2 and
            // 5 placed, entry 1 has "slot" 5.
            if (!g->placed[n]) continue;
            // A placed slot may still be null; it is kept with an empty id, item 0 and visible
            // false.
            auto slot = g->slot(n);
            inventory.push_back({{"slot", n},
                                 {"id", slot ? slot->strName : ""},
                                 {"item", slot ? slot->currentFrame() : 0},
                                 {"visible", slot && slot->visible()}});
        }
        s["game"] = {{"sount", g->sount},         {"pausevar", g->pausevar}, {"backFrame", g->backFrame},
                     {"lastFrame", g->lastFrame}, {"lastobj", g->lastobj},   {"nums", g->nums}};
    }
    s["inventory"] = inventory;
    rt::Json stores = rt::Json::object();
    for (const auto& [name, store] : rt::SharedObject::opened()) stores[name] = store->data();
    s["stores"] = stores;
    if (const rt::DialogSpec* d = rt::Dialogs::current())
        s["dialog"] = {{"title", d->title}, {"message", d->message}, {"buttons", d->buttons}};
    else
        s["dialog"] = nullptr;
    s["ads"] = {{"AdIosUtil", adManager(ads::AdIosUtil::getInstance())},
                {"AdIosUtil_video", adManager(ads::AdIosUtil_video::getInstance())}};
    s["reveal"] = rt::Runtime::get().revealing();
    s["openedUrls"] = rt::openedUrls();
    rt::Json log = rt::Json::array();
    const auto& lines = rt::recentLog();
    // The size test keeps the unsigned subtraction from wrapping: 120 lines start at 70, 30 lines
    // at 0.
    std::size_t from = lines.size() > 50 ? lines.size() - 50 : 0;
    for (std::size_t i = from; i < lines.size(); ++i) log.push_back(lines[i]);
    s["log"] = log;
    return s;
}

}  // namespace driver
