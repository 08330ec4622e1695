/*
 * Keeps a table of labelled rows and rewrites one text field from it on every frame. onFrame
 * counts frames; when more than 1000 ms have passed since the last check, it files the count for
 * the average, refreshes the memory and stage rows and starts counting again. Rows are found by
 * their exact label, so the labels in the constructor and in onFrame must match to the last space.
 */
#include "debug/MovieMonitor.h"

#include <cmath>

#include "rt/Format.h"
#include "rt/Host.h"
#include "rt/Runtime.h"
#include "rt/Stage.h"
#include "rt/Time.h"

namespace debug {
namespace {

// 1048576 is 1024 * 1024, so 1572864 bytes come to 1.5, given to three decimals.
std::string mb(double bytes) { return rt::fixedText(bytes / 1048576.0, 3); }

std::string whole(double v) { return rt::fixedText(v, 0); }

}  // namespace

MovieMonitor::MovieMonitor() {
    // A row is either a section title or a label with a value; "-" stands until the first figure
    // arrives.
    rows_ = {{"FPS MONITOR", "", ""},        {"", "FPS: ", "-"},        {"", "Minute average: ", "-"},
             {"", "ms per frame: ", "-"},    {"MEMORY MONITOR", "", ""}, {"", "Direct: ", "-"},
             {"", "Max direct: ", "-"},      {"", "Total: ", "-"},      {"", "Garbage: ", "-"},
             {"STAGE MONITOR", "", ""},      {"", "Width: ", "-"},      {"", "Height: ", "-"},
             {"", "Children: ", "-"}};
    field_ = std::make_shared<rt::TextField>();
    field_->setAlpha(0.8);
    field_->background = true;
    field_->backgroundColor = 0x000000;
    field_->selectable = false;
    field_->mouseEnabled = false;
    rt::TextFormat f;
    f.size = 11;
    f.color = 0xFFFFFF;
    field_->setFormat(f);
    field_->setCondenseWhite(true);
    field_->setAutoSize(true);
    field_->setText(documentText());
    // Together with the field's own setting, this keeps the monitor from taking clicks meant for
    // what lies under it.
    mouseEnabled = false;
    mouseChildren = false;
    addChild(field_);
    frameListener_ = addEventListener(rt::ev::EnterFrame, [this](rt::Event&) { onFrame(rt::getTimer()); });
}

MovieMonitor::~MovieMonitor() = default;

void MovieMonitor::set(const std::string& label, const std::string& v) {
    for (auto& r : rows_)
        if (r.label == label) r.value = v;
}

std::string MovieMonitor::value(const std::string& label) const {
    for (const auto& r : rows_)
        if (r.label == label) return r.value;
    // An unknown label gives an empty text, while a known one without a figure yet gives "-".
    return "";
}

std::string MovieMonitor::documentText() const {
    std::string out;
    for (const auto& r : rows_) {
        if (!out.empty()) out += "\n";
        out += r.section.empty() ? r.label + r.value : r.section;
    }
    return out;
}

// Counts all descendants but not the container itself: two children, one of them holding three
// more, give 5. On the stage, the monitor and its field are counted too.
int MovieMonitor::countChildren(const rt::Container& c) {
    int n = c.numChildren();
    for (const auto& child : c.children())
        if (auto* sub = rt::as<rt::Container>(child.get())) n += countChildren(*sub);
    return n;
}

void MovieMonitor::onFrame(int now) {
    // Compared as signed numbers: at now = 400 the left side is -600, which as an unsigned value
    // would be huge and pass the test at once.
    if (now - 1000 > static_cast<long long>(lastTimeCheck)) {
        fpsVector.push_back(fps);
        // Drops the oldest count, so the average slides over the latest kMaxValues checks. One
        // value was just added, so the division below is not by zero.
        if (fpsVector.size() > kMaxValues) fpsVector.erase(fpsVector.begin());
        double sum = 0;
        for (double v : fpsVector) sum += v;
        set("Minute average: ", whole(std::round(sum / static_cast<double>(fpsVector.size()))));

        // The process's own figures (the device's are not the app's); "-" where the host has none.
        if (auto mem = rt::Runtime::get().started() ? rt::Runtime::get().host().memoryUse() : std::nullopt) {
            // The peak is sampled only at these checks; a rise that comes and goes between two of
            // them is not seen.
            if (mem->inUse > maxMemory) maxMemory = mem->inUse;
            set("Direct: ", mb(mem->inUse));
            set("Max direct: ", mb(maxMemory));
            set("Total: ", mb(mem->total));
            set("Garbage: ", mb(mem->unused));
        }

        if (rt::Runtime::get().started()) {
            rt::Stage& st = rt::Runtime::get().stage();
            set("FPS: ", std::to_string(fps) + " / " + whole(st.frameRate()));
            // The size rows pair the extent of what is on the stage with the stage's own size.
            rt::Rect content = st.localBounds();
            set("Width: ", whole(content.width) + " / " + whole(st.stageWidth()));
            set("Height: ", whole(content.height) + " / " + whole(st.stageHeight()));
            childrenCount = countChildren(st);
            set("Children: ", std::to_string(childrenCount));
        }
        fps = 0;
        lastTimeCheck = static_cast<unsigned>(now);
    }
    // Counted after the check, so the frame that closes one interval is the first of the next.
    ++fps;
    set("ms per frame: ", rt::integerText(static_cast<long long>(now) - static_cast<long long>(ms)));
    // Until here ms holds the previous frame's time, which the row above needs: frames at 1000 and
    // 1016 show 16.
    ms = static_cast<unsigned>(now);
    field_->setText(documentText());
}

}  // namespace debug
