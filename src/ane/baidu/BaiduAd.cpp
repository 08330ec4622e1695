/*
 * Turns ad requests into named native calls through callNative and takes the status events that
 * come back in onAdHandler. The one instance lives in slot(): the first getInstance creates it,
 * and resetForTest closes and drops it, so the next getInstance starts with a new one.
 */
#include "ane/baidu/BaiduAd.h"

#include "ane/ad/StatusCodes.h"
#include "ane/baidu/BaiduFunNames.h"
#include "app/RegisterReset.h"
#include "rt/Log.h"

namespace ane {
namespace {

std::shared_ptr<BaiduAd>& slot() {
    static std::shared_ptr<BaiduAd> instance;
    return instance;
}

}  // namespace

BaiduAd::BaiduAd() : BridgeCore(EXTENSION_ID, "Baidu") {}

std::shared_ptr<BaiduAd> BaiduAd::getInstance() {
    if (!slot()) slot().reset(new BaiduAd());
    return slot();
}

void BaiduAd::resetForTest() {
    // Other holders of the shared pointer can keep the object alive, so the extension is closed
    // here and not left to the destructor.
    if (slot()) slot()->closeExtension();
    slot().reset();
}

namespace {
IRONHOLD_REGISTER_RESET(&BaiduAd::resetForTest)
}  // namespace

void BaiduAd::setKeys(const std::string& appId, const std::string& adId) {
    callNative(BaiduFunNames::setKeys, {appId, adId});
}

bool BaiduAd::isInterstitialReady() {
    const rt::Json r = callNative(BaiduFunNames::isInterstitialReady);
    // A reply of another type, such as null, counts as not ready.
    return r.is_boolean() && r.get<bool>();
}

void BaiduAd::cacheInterstitial() { callNative(BaiduFunNames::cacheInterstitial); }
void BaiduAd::showInterstitial() { callNative(BaiduFunNames::showInterstitial); }

void BaiduAd::showBanner(const BaiduSize& size, int position) {
    callNative(BaiduFunNames::showBanner, {size.width, size.height, position});
}

void BaiduAd::showBannerAbsolute(const BaiduSize& size, double x, double y) {
    callNative(BaiduFunNames::showBannerAbsolute, {size.width, size.height, x, y});
}

void BaiduAd::hideBanner() { callNative(BaiduFunNames::hideBanner); }

void BaiduAd::onAdHandler(rt::Event& status) {
    // Log texts end here, printed only while enableTrace is set; other codes go on to passOn.
    if (status.code == StatusCodes::onLogging) {
        if (enableTrace) rt::logLine(status.level);
        return;
    }
    passOn(status);
}

}  // namespace ane
