#include "ane/ad/Chartboost.h"

#include <cctype>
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
    if (!slot()) slot().reset(new Chartboost());
    return slot();
}

void Chartboost::resetForTest() {
    if (slot()) slot()->closeExtension();
    slot().reset();
}

namespace {
IRONHOLD_REGISTER_RESET(&Chartboost::resetForTest)
}  // namespace

std::optional<double> Chartboost::iosVersionFrom(const std::string& osText) {
    std::string lower = osText;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const size_t cut = lower.find("os ");
    if (cut == std::string::npos) return std::nullopt;
    size_t end = lower.find("os ", cut + 3);
    const std::string piece = lower.substr(cut + 3, end == std::string::npos ? std::string::npos : end - cut - 3);
    // A decimal number at the start: digits, then at most one fraction.
    size_t i = 0;
    while (i < piece.size() && std::isdigit(static_cast<unsigned char>(piece[i]))) ++i;
    if (i == 0) return std::nullopt;
    if (i < piece.size() && piece[i] == '.') {
        size_t j = i + 1;
        while (j < piece.size() && std::isdigit(static_cast<unsigned char>(piece[j]))) ++j;
        if (j > i + 1) i = j;
    }
    return rt::parseDecimal(piece.substr(0, i).c_str());
}

bool Chartboost::supportDevice() const {
    if (isIOS()) {
        const std::optional<double> v = iosVersionFrom(rt::device().os);
        if (v && *v < 6) {
            if (enableTrace) rt::logLine("chartboost crash on ios low than ios 6,so return false");
            return false;
        }
    }
    return ChartboostBase::supportDevice();
}

void Chartboost::initInterstitialOnce() {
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
    if (slot().get() == this) slot().reset();
}

}  // namespace ane
