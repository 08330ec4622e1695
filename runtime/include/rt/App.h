#pragma once
// The application: lifecycle events, keep-awake, exit, opening addresses, the clipboard.
#include <string>
#include <vector>

#include "rt/Events.h"

namespace rt {

class App : public EventDispatcher {
  public:
    static App& instance();
    // Backends call these; listeners get ev::Deactivate / ev::Activate (delivered in the turn
    // they happen). Repeated calls in the same state still dispatch.
    void deactivate();
    void activate();
    bool active() const { return active_; }

    void setKeepAwake(bool on);
    bool keepAwake() const { return keepAwake_; }
    // Asks the backend to end the app after this turn.
    void exit();
    bool exitRequested() const { return exitRequested_; }

    // Ambient playback mode (mix with other apps' audio); recorded, backends may honour it.
    void setAmbientAudio(bool on) { ambientAudio_ = on; }
    bool ambientAudio() const { return ambientAudio_; }

    void reset();

  private:
    bool active_ = true, keepAwake_ = false, exitRequested_ = false, ambientAudio_ = false;
};

// Backend that really opens an address (desktop: posix_spawn of xdg-open, web: window.open).
class UrlOpener {
  public:
    virtual ~UrlOpener() = default;
    virtual void open(const std::string& url) = 0;
};

// Opens a web address or a store-app link. Only http, https and the store schemes ("market:",
// "itms-apps:", "amzn:", "samsungapps:") are passed on; anything else (file:, javascript:,
// an address with control characters) is logged and not opened. Every address handed to the
// opener is recorded, in order (openedUrls), which is how tests read what was opened.
bool openUrl(const std::string& url);
const std::vector<std::string>& openedUrls();
void clearOpenedUrls();

// Text to the system clipboard (desktop share); recorded like addresses.
void setClipboardText(const std::string& text);
const std::string& clipboardText();

}  // namespace rt
