/*
 * Runs interstitials and the more-apps page through one shared bridge object. Each cache or show
 * request first checks the device, then makes sure the native init has been sent once, then sends
 * its own call. The ready questions never trigger that init and answer false before it. Disposing
 * closes the extension and empties the shared slot, so holders of the old pointer keep a closed
 * bridge.
 */
#include "ane/ad/Chartboost.h"

#include <cstdlib>

#include "ane/ad/ChartboostFunNames.h"
#include "rt/Decimal.h"
#include "rt/Device.h"
#include "app/RegisterReset.h"
#include "rt/Log.h"

namespace ane {
namespace {

std::shared_ptr<Chartboost>& slot() {
    static std::shared_ptr<Chartboost> instance;
    return instance;
}

}  // namespace

std::shared_ptr<Chartboost> Chartboost::getInstance() {
    // The constructor is private, so std::make_shared could not reach it; reset(new ...) works
    // from inside the class.
    if (!slot()) slot().reset(new Chartboost());
    return slot();
}

void Chartboost::resetForTest() {
    // Closed explicitly because someone else may still hold the pointer, in which case emptying
    // the slot alone would leave the extension open.
    if (slot()) slot()->closeExtension();
    slot().reset();
}

namespace {
IRONHOLD_REGISTER_RESET(&Chartboost::resetForTest)
}  // namespace

std::optional<double> Chartboost::iosVersionFrom(const std::string& osText) {
    // The first "os " in any case; the number cannot hold another, so it needs no end of its own.
    const char* t = osText.c_str();
    const char* p = nullptr;
    // The bound keeps all three reads inside the text, and the 0x20 bit makes the letters lower
    // case. In "iPhone OS 5.1" the match is at index 7, so p points at the "5".
    for (std::size_t k = 0; !p && k + 3 <= osText.size(); ++k)
        if ((t[k] | 0x20) == 'o' && (t[k + 1] | 0x20) == 's' && t[k + 2] == ' ') p = t + k + 3;
    if (!p) return std::nullopt;
    // A decimal number at the start: digits, then at most one fraction.
    auto digit = [](char c) { return c >= '0' && c <= '9'; };
    // The scans need no length check, because the terminating null of c_str() is not a digit and
    // stops them.
    std::size_t i = 0;
    while (digit(p[i])) ++i;
    if (i == 0) return std::nullopt;
    // The point is taken only when a digit follows: "5.1.1" gives 5.1, and "5." gives 5.
    if (p[i] == '.' && digit(p[i + 1]))
        for (++i; digit(p[i]);) ++i;
    return rt::parseDecimal(std::string(p, i).c_str());
}

bool Chartboost::supportDevice() const {
    if (isIOS()) {
        const std::optional<double> v = iosVersionFrom(rt::device().os);
        // 5.1 is refused and 6.0 passes. A version that cannot be read does not block the device;
        // the common check below then decides.
        if (v && *v < 6) {
            if (enableTrace) rt::logLine("chartboost crash on ios low than ios 6,so return false");
            return false;
        }
    }
    return ChartboostBase::supportDevice();
}

void Chartboost::initInterstitialOnce() {
    // The more-apps requests share this init, so it sends interstitialKeys for them too;
    // setMoreAppKeys fills that pair when it is still empty. Once the flag is set, keys stored
    // later are not sent.
    if (hasInterstitialInited) return;
    // The adapters set the keys (app id, app signature) before the first request.
    const std::string appID = interstitialKeys ? interstitialKeys->appID : std::string();
    const std::string signature = interstitialKeys && interstitialKeys->key ? *interstitialKeys->key : std::string();
    callNative(ChartboostFunNames::initInterstitial, {appID, signature});
    hasInterstitialInited = true;
}

bool Chartboost::cacheInterstitial() {
    if (!supportedInterstitial()) return false;
    initInterstitialOnce();
    callNative(ChartboostFunNames::cacheInterstitial, {isTesting});
    return true;
}

bool Chartboost::showInterstitial() {
    if (!supportedInterstitial()) return false;
    initInterstitialOnce();
    callNative(ChartboostFunNames::showInterstitial, {isTesting});
    return true;
}

bool Chartboost::isInterstitialReady() {
    if (!supportedInterstitial() || !hasInterstitialInited) return false;
    const rt::Json r = callNative(ChartboostFunNames::isInterstitialReady);
    // A reply that is not a boolean, null included, counts as not ready.
    return r.is_boolean() && r.get<bool>();
}

bool Chartboost::cacheMoreApp() {
    if (!supportedMoreApp()) return false;
    initInterstitialOnce();
    callNative(ChartboostFunNames::cacheMoreApp);
    return true;
}

bool Chartboost::showMoreApp() {
    if (!supportedMoreApp()) return false;
    initInterstitialOnce();
    callNative(ChartboostFunNames::showMoreApp);
    return true;
}

bool Chartboost::isMoreAppReady() {
    if (!supportedMoreApp() || !hasInterstitialInited) return false;
    const rt::Json r = callNative(ChartboostFunNames::isMoreAppReady);
    return r.is_boolean() && r.get<bool>();
}

void Chartboost::dispose() {
    ChartboostBase::dispose();
    // Comes last, because the slot may hold the last reference and emptying it then destroys this
    // object. The comparison keeps an old, already replaced bridge from dropping the current one.
    if (slot().get() == this) slot().reset();
}

}  // namespace ane
