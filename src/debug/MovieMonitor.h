#pragma once
// An on-screen performance monitor: frame rate and its one-minute average, time per frame,
// memory figures, stage size and the number of display objects. Refreshed once a second.
#include <memory>
#include <string>
#include <vector>

#include "rt/Display.h"

namespace debug {

class MovieMonitor : public rt::Sprite {
  public:
    static constexpr std::size_t kMaxValues = 60;

    MovieMonitor();
    ~MovieMonitor() override;

    // One frame: refreshes the figures when more than 1000 ms passed since the last refresh.
    void onFrame(int now);

    int fps = 0;
    unsigned ms = 0;
    unsigned lastTimeCheck = 0;
    double maxMemory = 0;
    int childrenCount = 0;
    std::vector<double> fpsVector;  // the last kMaxValues rates, oldest first

    // The displayed values by label ("FPS: ", "Minute average: ", ...), "-" until filled.
    std::string value(const std::string& label) const;
    // The whole display as text, one section title or label line per line.
    std::string documentText() const;
    const std::shared_ptr<rt::TextField>& field() const { return field_; }

    // Display objects under a container, through all levels.
    static int countChildren(const rt::Container& c);

  private:
    struct Row {
        std::string section, label, value;
    };
    std::vector<Row> rows_;
    std::shared_ptr<rt::TextField> field_;
    rt::ListenerId frameListener_ = 0;
    void set(const std::string& label, const std::string& v);
};

}  // namespace debug
