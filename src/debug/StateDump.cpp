/*
 * Builds one JSON snapshot of the running game by taking the runtime's own state and adding the
 * game's keys to the same object. Values are read at the moment of the call from the static game
 * state, the current game clip and the two ad manager singletons. Without a game clip the snapshot
 * still has a null label, frame 0 and an empty inventory, but no "game" key.
 */
#include "debug/StateDump.h"

#include "ads/AdIosUtil.h"
#include "ads/AdIosUtil_video.h"
#include "game/Data.h"
#include "game/Symbol2_1.h"
#include "game/containermc.h"
#include "rt/Inspect.h"

namespace debug {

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
    rt::Json s = rt::runtimeState();
    auto* g = game::gameClip();
    s["label"] = g ? rt::Json(g->currentLabel()) : rt::Json(nullptr);
    s["frame"] = g ? g->currentFrame() : 0;
    rt::Json flags = rt::Json::array();
    // Only flags that are true are listed, so a name missing from the array means false.
    for (const auto& n : Data::flagNames())
        if (Data::get(n)) flags.push_back(n);
    s["flags"] = flags;
    s["data"] = {{"currentlabel", Data::currentlabel}, {"timeCount", Data::timeCount},
                 {"langvar", Data::langvar},           {"volumse", Data::volumse},
                 {"bgsoundon", Data::bgsoundon},       {"effctsound", Data::effctsound}};
    rt::Json inventory = rt::Json::array();
    if (g) {
        for (int n = 1; n <= game::Symbol2_1::kSlotCount; ++n) {
            // Empty slots are skipped, so each entry carries its own slot number. A filled slot
            // whose clip is not found still gets an entry, with an empty id, item 0 and visible
            // false.
            if (!g->placed[n]) continue;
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
    s["ads"] = {{"AdIosUtil", adManager(ads::AdIosUtil::getInstance())},
                {"AdIosUtil_video", adManager(ads::AdIosUtil_video::getInstance())}};
    return s;
}

}  // namespace debug
