#pragma once
// The Chartboost bridge: interstitials and the more-apps page. Unsupported on iOS below 6.
// One instance, made on the first getInstance(); dispose() closes it and the next getInstance()
// opens a new one.
#include <memory>
#include <optional>
#include <string>

#include "ane/ad/ChartboostBase.h"

namespace ane {

class Chartboost : public ChartboostBase {
  public:
    static std::shared_ptr<Chartboost> getInstance();
    static void resetForTest();

    // The iOS version read from an operating-system text ("iPhone OS 5.1 ..." gives 5.1):
    // the number at the start of the text after the first "os " (case ignored), if any.
    static std::optional<double> iosVersionFrom(const std::string& osText);

    bool hasInterstitialInited = false;

    bool supportDevice() const override;
    bool supportedMoreApp() const override { return supportDevice(); }
    bool supportedInterstitial() const override { return supportDevice(); }
    bool cacheInterstitial() override;
    bool showInterstitial() override;
    bool isInterstitialReady() override;
    bool cacheMoreApp() override;
    bool showMoreApp() override;
    bool isMoreAppReady() override;
    void dispose() override;

  private:
    Chartboost() = default;
    void initInterstitialOnce();
};

}  // namespace ane
