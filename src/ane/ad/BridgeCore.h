#pragma once
// The common part of every ad bridge: opens the network's extension, listens for its status
// events, keeps the keys, the testing mark and the trace switch, and closes it on dispose.
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ane/ad/AdKeys.h"
#include "rt/Events.h"
#include "rt/Extension.h"

namespace ane {

class BridgeCore : public rt::EventDispatcher {
  public:
    BridgeCore(std::string extensionId, std::string tag);
    ~BridgeCore() override;
    BridgeCore(const BridgeCore&) = delete;
    BridgeCore& operator=(const BridgeCore&) = delete;

    std::optional<AdKeys> bannerKeys;
    std::optional<AdKeys> interstitialKeys;
    std::optional<AdKeys> moreAppKeys;
    std::string isTesting;       // passed as the last argument of the load and show calls
    bool hasBannerInited = false;
    bool enableTrace = true;     // the bridge's own log lines and the extension's "LOGGING" texts

    bool isAndroid() const;
    bool isIOS() const;
    // The open extension, or nullptr when opening failed or after dispose.
    const std::shared_ptr<rt::ExtensionContext>& extContext() const { return ext_; }
    const std::string& extensionId() const { return extensionId_; }

    // The extension's status events arrive here.
    virtual void onAdHandler(rt::Event& status) = 0;

  protected:
    // The manufacturer is iOS or Android and the extension is open.
    bool commonSupportDevice() const;
    // Sets the named pair, then fills every other pair still missing with the same keys.
    void storeKeys(std::optional<AdKeys>& named, const std::string& appID, const std::optional<std::string>& key);
    // Null when the extension is not open.
    rt::Json callNative(const std::string& function, std::vector<rt::Json> args = {});
    // Tag, a tab, then each value followed by a tab (only while enableTrace is on).
    void trace(std::initializer_list<std::string> values) const;
    // Stops listening, closes the extension and forgets it.
    void closeExtension();
    // Dispatches the status as an app event whose data is the level text.
    void passOn(const rt::Event& status);

  private:
    std::string extensionId_;
    std::string tag_;
    std::shared_ptr<rt::ExtensionContext> ext_;
    rt::ListenerId listener_ = 0;
};

}  // namespace ane
