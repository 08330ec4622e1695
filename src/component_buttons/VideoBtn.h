#pragma once
// The video button: shown when a video ad is cached (if the manifest says so), hidden after a
// video or once every video of the run is used up; a press plays the video when one is ready.
#include <string>
#include <utility>
#include <vector>

#include "rt/MovieClip.h"

namespace component_buttons {

class VideoBtn : public rt::MovieClip {
  public:
    VideoBtn();
    ~VideoBtn() override;
    void onClick();

    // Cleared once every video of the run is used up: the button never shows again.
    bool is_visible_able = true;

  private:
    // The video ad manager holds an AdColony video that is available and cached.
    static bool videoReady();
    void onCacheReady();
    void onPlayFinished();
    void onAllPlayed();
    std::vector<std::pair<std::string, rt::ListenerId>> listeners_;
};

}  // namespace component_buttons
