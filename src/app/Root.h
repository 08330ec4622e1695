#pragma once
// The base of the document object: stage set-up, platform detection, the splash, the manifest
// loader, key handling, the rate prompt, activation handling and analytics.
#include <memory>

#include "rt/Events.h"
#include "rt/MovieClip.h"

namespace ads { class ManifestUtil_IOS; }
namespace debug { class MovieMonitor; }

namespace app {

class Root : public rt::MovieClip {
  public:
    // No deactivation to count.
    static constexpr double NO_DEACTIVATION = 2147483647;

    Root();
    ~Root() override;

    // The splash picture while it is up; nullptr once removeSplash has run.
    rt::DisplayPtr splash;
    std::shared_ptr<ads::ManifestUtil_IOS> manifest;
    double m_lastDeactiveTime = NO_DEACTIVATION;
    // The performance monitor of debug builds on iOS.
    std::shared_ptr<debug::MovieMonitor> m;

    // Lifecycle handlers (public so that the driver and tests can call them directly).
    void onActivate(rt::Event& e);
    void onDeactivate(rt::Event& e);
    void removeSplash();

    // The splash picture, stretched over the stage.
    static rt::DisplayPtr makeSplash();

  protected:
    // The base start-up; the document object calls it once its own settings are written.
    void startUp();
    void initialize();

  private:
    rt::ListenerId activateId_ = 0, deactivateId_ = 0;
    // Delayed calls hold this token weakly, so nothing runs on a destroyed root.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace app
