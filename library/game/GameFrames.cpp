/*
 * Maps the timeline's frame numbers to labels, and labels to the captions drawn on the scenes. One
 * constant table feeds gameLabels, which labelOf searches by frame; captionOf has a separate map
 * keyed by label, so a new view needs a row in both to get a readable caption.
 */
#include "library/game/GameFrames.h"

#include <iterator>
#include <map>

namespace library::game {

namespace {
// The labels as constant rows, turned into FrameLabels in one loop.
struct LabelRow {
    const char* name;
    // A byte holds frames up to 255, enough for the 101 of this clip.
    unsigned char frame;
};
// Look frames up here rather than reading them from the names: "zoom7" is frame 31 and "zoom13" is
// 34. Row order matters where a frame has two labels, as "start" before "s" on 11.
constexpr LabelRow kLabels[] = {
    {"start", 11},  {"s", 11},       {"about", 21},  {"intro", 28},  {"game", 29},
    {"main1", 30},  {"zoom7", 31},   {"zoom32", 32}, {"zoom33", 33}, {"zoom13", 34},
    {"zoom35", 35}, {"zoom36", 36},  {"zoom37", 37}, {"zoom12", 38}, {"zoom41", 41},
    {"main2", 50},  {"zoom28", 51},  {"zoom52", 52}, {"zoom27", 53}, {"zoom10", 54},
    {"zoom55", 55}, {"zoom17", 56},  {"zoom57", 57}, {"zoom58", 58}, {"zoom61", 61},
    {"zoom62", 62}, {"zoom15", 63},  {"main4", 65},  {"zoom21", 67}, {"zoom68", 68},
    {"zoom18", 72}, {"zoom73", 73},  {"zoom75", 75}, {"zoom30", 77}, {"main3", 82},
    {"zoom83", 83}, {"zoom85", 85},  {"zoom86", 86}, {"zoom87", 87}, {"zoom90", 90},
    {"iner1", 91},  {"iner2", 92},   {"iner3", 93},  {"iner4", 94},  {"iner5", 95},
    {"iner8", 96},  {"cong", 101},
};
}  // namespace

const std::vector<rt::FrameLabel>& gameLabels() {
    // Built on the first call and kept for the rest of the program, so the returned reference
    // stays valid.
    static const std::vector<rt::FrameLabel> labels = [] {
        std::vector<rt::FrameLabel> out;
        out.reserve(std::size(kLabels));
        for (const LabelRow& r : kLabels) out.push_back({r.name, r.frame});
        return out;
    }();
    return labels;
}

// The first matching row wins, so frame 11 gives "start" and never "s".
std::string labelOf(int frame) {
    for (const auto& l : gameLabels())
        if (l.frame == frame) return l.name;
    // Empty means unlabelled, as for frame 39; background relies on this to keep stepping back.
    return {};
}

std::string captionOf(const std::string& label) {
    static const std::map<std::string, std::string> captions = {
        {"main1", "Wall 1: the bunk wall"},     {"zoom7", "Hint board"},
        {"zoom32", "Wall niche"},               {"zoom33", "Bunk"},
        {"zoom13", "Wall cabinet"},             {"zoom35", "Safe"},
        {"zoom36", "Locker"},                   {"zoom37", "Bookshelf"},
        {"zoom12", "High shelf"},               {"zoom41", "Tally marks"},
        {"main2", "Wall 2: the door wall"},     {"zoom28", "Cell door"},
        {"zoom52", "Control panel"},            {"zoom27", "Fuse box"},
        {"zoom10", "Desk top"},                 {"zoom55", "Desk drawer"},
        {"zoom17", "Coin board"},               {"zoom57", "Switch panel"},
        {"zoom58", "Poster"},                   {"zoom61", "Wiring diagram"},
        {"zoom62", "Pillow"},                   {"zoom15", "Under the bunk"},
        {"main4", "Wall 4: the sink wall"},     {"zoom21", "Mirror"},
        {"zoom68", "Sink cabinet"},             {"zoom18", "Floor grate"},
        {"zoom73", "Loose bricks"},             {"zoom75", "Gate lock"},
        {"zoom30", "Corridor gate"},            {"main3", "Wall 3: the window wall"},
        {"zoom83", "Window sill"},              {"zoom85", "Crawlspace"},
        {"zoom86", "Window frame"},             {"zoom87", "Drain channel"},
        {"zoom90", "Inside the fuse box lid"},  {"iner1", "Wire"},
        {"iner2", "Handle piece"},              {"iner3", "Water bottle"},
        {"iner4", "Mobile phone"},              {"iner5", "Paper"},
        {"iner8", "The phone's screen"},
    };
    // A label without a caption is returned unchanged: "cong" gives "cong", and an empty label
    // stays empty.
    auto it = captions.find(label);
    return it == captions.end() ? label : it->second;
}

}  // namespace library::game
