/*
 * Imitates several ad networks with one state machine; a constant row of call names tells them
 * apart. A call is matched against the row and drives either the banner or one of two full-screen
 * pages, the interstitial and the more-apps page. Loads are timers whose outcome follows the ad
 * mode in force when they start, and results go out as status events through emit. A page has to
 * be cached before it can be shown, whereas showing a banner starts its load by itself. Timers and
 * close buttons hold the shared State weakly, and closing it silences whatever is still pending.
 */
#include "AdNetworkStandIn.h"

#include "AdViews.h"
#include "CallArgs.h"
#include "Protocol.h"
#include "platform/extensions/StandIns.h"
#include "rt/Log.h"
#include "rt/Time.h"
#include "rt/Function.h"

namespace platform::extensions {

namespace {
// The banner and interstitial calls of AdMob and InMobi are named after the network
// ("admobInitBanner", "inmobiInitBanner", ...).
constexpr AdNetworkProtocol kAdMob{"AdMob", "admobInitBanner", "admobShowBanner", "admobShowBannerAbsolute",
                                   "admobHideBanner", "admobInitInterstitial", "admobCacheInterstitial",
                                   "admobShowInterstitial", "admobIsInterstitialReady", "", "", "",
                                   "admobShowLogFromNativeSide",
                                   "admobSetCacheInterstitialAfterDismissInterstitial"};
// The strings are matched to the fields of AdNetworkProtocol by position, so a new field in the
// middle shifts every row.
constexpr AdNetworkProtocol kInMobi{"InMobi", "inmobiInitBanner", "inmobiShowBanner", "inmobiShowBannerAbsolute",
                                    "inmobiHideBanner", "inmobiInitInterstitial", "inmobiCacheInterstitial",
                                    "inmobiShowInterstitial", "inmobiIsInterstitialReady", "", "", "",
                                    "inmobiShowLogFromNativeSide",
                                    "inmobiCacheInterstitialAfterDismissInterstitial"};
constexpr AdNetworkProtocol kChartboost{"Chartboost", "", "", "", "", "initInterstitial", "cacheInterstitial",
                                        "showInterstitial", "isInterstitialReady", "cacheMoreApp", "showMoreApp",
                                        "isMoreAppReady", "showLogFromNativeSide",
                                        "cacheInterstitialAfterDismissInterstitial", "setAnimationsOff",
                                        "displayLoadingViewForMoreApps", "cacheMoreAppsAfterDismissMoreApps"};
// This network is opened by its keys call, which cache accepts in place of an interstitial init.
// The closing true sets sizeInShowCalls.
constexpr AdNetworkProtocol kBaidu{"Baidu", "", "baiduShowBanner", "baiduShowBannerAbsolute", "baiduHideBanner", "",
                                   "baiduCacheInterstitial", "baiduShowInterstitial", "baiduIsInterstitialReady",
                                   "", "", "", "", "", "", "", "", "baiduSetKeys", true};
}  // namespace

// The rows live as long as the program, so State can keep a plain reference to one.
const AdNetworkProtocol& AdNetworkProtocol::admob() { return kAdMob; }
const AdNetworkProtocol& AdNetworkProtocol::inmobi() { return kInMobi; }
const AdNetworkProtocol& AdNetworkProtocol::chartboost() { return kChartboost; }
const AdNetworkProtocol& AdNetworkProtocol::baidu() { return kBaidu; }

namespace {

// A full-screen page goes from Idle through Loading and Ready to Showing and back to Idle when
// closed; a failed load returns from Loading to Idle.
enum class Phase { Idle, Loading, Ready, Showing };

// Fail uses the short delay too. Both callers deal with None before they ask, since it has no
// delay.
double loadDelay() {
    const StandInOptions& o = standInOptions();
    return adMode() == AdMode::Slow ? o.slowDelayMs : o.loadDelayMs;
}

}  // namespace

// Everything a pending delay or a tap on a test ad may touch; they hold it weakly, so a closed
// extension is never called back.
struct AdNetworkStandIn::State : std::enable_shared_from_this<AdNetworkStandIn::State> {
    explicit State(const AdNetworkProtocol& protocol) : p(protocol) {}
    const AdNetworkProtocol& p;  // one of the constant rows above
    Emit emit;
    bool nativeLog = true;
    // Read when the page closes, not when it opens, so a change made while an ad is up still
    // counts.
    bool cacheAfterDismiss = false;
    bool moreAppsAfterDismiss = false;
    bool keysSet = false;

    // Banner.
    bool bannerInited = false;
    int bannerW = 320, bannerH = 50;
    // bannerLoaded survives hiding, so the next show draws at once. bannerWanted holds the latest
    // wish, so a load that ends after a hide does not put the banner up.
    bool bannerLoaded = false, bannerLoading = false, bannerWanted = false;
    int bannerPosition = 8;
    bool bannerAbsolute = false;
    double bannerX = 0, bannerY = 0;
    rt::DisplayPtr bannerView;
    // Raised by initBanner; a load remembers the value it started with and gives up if it has
    // changed.
    std::uint64_t bannerGeneration = 0;

    // Interstitial and more-apps page.
    struct FullScreen {
        // Each page carries its own event names, which lets cache and show serve both pages
        // without telling them apart.
        Phase phase = Phase::Idle;
        rt::DisplayPtr view;
        const char* receive;
        const char* failed;
        const char* present;
        const char* dismiss;
        const char* kind;
    };
    bool interstitialInited = false;
    FullScreen interstitial{Phase::Idle, nullptr, "onInterstitialReceive", "onInterstitialFailedReceive",
                            "onInterstitialPresent", "onInterstitialDismiss", "Interstitial"};
    FullScreen moreApp{Phase::Idle, nullptr, "onMoreAppReceive", "onMoreAppFailedReceive", "onMoreAppPresent",
                       "onMoreAppDismiss", "More games"};

    void send(const std::string& code, const std::string& level = "") {
        if (emit) emit(code, level);
    }
    void log(const std::string& text) {
        if (nativeLog) send(protocol::LOGGING, std::string(p.network) + ": " + text);
    }

    // The lock keeps State alive while fn runs, even if the extension is released in the middle of
    // it.
    void later(double ms, rt::Function<void(State&)> fn) {
        std::weak_ptr<State> weak = shared_from_this();
        rt::delay(ms, [weak, fn] {
            if (auto s = weak.lock()) fn(*s);
        }, weak);
    }

    // Banner --------------------------------------------------------------------------------
    void drawBanner() {
        // The old view goes first, so a repeated show moves the banner instead of stacking a
        // second one.
        if (bannerView) removeAdView(bannerView);
        auto view = makeBanner(p.network, bannerW, bannerH);
        if (bannerAbsolute) placeBannerAt(*view, bannerX, bannerY);
        else placeBanner(*view, bannerPosition);
        bannerView = view;
        showAdView(view);
    }

    void requestBanner() {
        bannerWanted = true;
        if (bannerLoaded) {
            drawBanner();
            return;
        }
        // The load under way will draw by itself: bannerWanted is already set, and the position is
        // read only at drawing time.
        if (bannerLoading) return;
        const AdMode mode = adMode();
        // bannerLoading stays false here, so a later show can try again once the mode has changed.
        if (mode == AdMode::None) {
            log("no banner network reachable");
            return;
        }
        bannerLoading = true;
        const std::uint64_t gen = bannerGeneration;
        later(loadDelay(), [gen, mode](State& s) {
            // This test has to come before the flag is cleared, because after a new init
            // bannerLoading may already belong to a newer load.
            if (gen != s.bannerGeneration) return;
            s.bannerLoading = false;
            // The wish to show stays set, but nothing retries by itself; the next show call starts
            // a new load.
            if (mode == AdMode::Fail) {
                s.send("onBannerFailedReceive", "No fill");
                return;
            }
            s.bannerLoaded = true;
            // Works on copies, so bannerW and bannerH keep the requested size that call compares
            // with. Pixels of 320 by 50 are reported as "320_50".
            int w = s.bannerW, h = s.bannerH;
            resolveBannerPixels(w, h);
            s.log("banner loaded");
            s.send("onBannerReceive", std::to_string(w) + "_" + std::to_string(h));
            if (s.bannerWanted) s.drawBanner();
        });
    }

    void hideBanner() {
        bannerWanted = false;
        if (bannerView) removeAdView(bannerView);
        bannerView.reset();
    }

    void initBanner(int w, int h) {
        // Taking the banner down also clears bannerWanted, so after a new init nothing appears
        // until the next show call.
        hideBanner();
        ++bannerGeneration;  // a load under way was for the old size
        bannerInited = true;
        bannerW = w;
        bannerH = h;
        bannerLoaded = bannerLoading = false;
        log("banner initialised " + std::to_string(w) + "x" + std::to_string(h));
    }

    // Interstitial and more-apps page -------------------------------------------------------
    void cache(FullScreen& f) {
        // Either way of opening the network is enough, and the more-apps page depends on the same
        // two flags.
        if (!interstitialInited && !keysSet) {
            log("not initialised");
            send(f.failed, "Not initialised");
            return;
        }
        if (f.phase != Phase::Idle) {
            log(std::string(f.kind) + " already " + (f.phase == Phase::Loading ? "loading" : "loaded"));
            return;
        }
        const AdMode mode = adMode();
        if (mode == AdMode::None) {
            // No timer is started, so the page stays in Loading even if the mode changes later;
            // further cache calls are turned away until close resets it.
            f.phase = Phase::Loading;  // never answers
            log(std::string("loading ") + f.kind + " (no answer will come)");
            return;
        }
        f.phase = Phase::Loading;
        log(std::string("loading ") + f.kind);
        // The callback remembers which member is meant rather than the address of f, and looks it
        // up in the State it has just locked.
        FullScreen State::*which = &f == &interstitial ? &State::interstitial : &State::moreApp;
        later(loadDelay(), [which, mode](State& s) {
            FullScreen& g = s.*which;
            // close may have put the page back to Idle during the delay; the late answer is then
            // dropped.
            if (g.phase != Phase::Loading) return;
            if (mode == AdMode::Fail) {
                g.phase = Phase::Idle;
                s.send(g.failed, "No fill");
                return;
            }
            g.phase = Phase::Ready;
            s.send(g.receive, "");
        });
    }

    // A page that is not ready is not shown later by itself: an idle one starts loading, and the
    // caller has to call show again after the receive event.
    void show(FullScreen& f, bool reloadAfter) {
        if (f.phase != Phase::Ready) {
            log(std::string("no ") + f.kind + " ready");
            if (f.phase == Phase::Idle) cache(f);
            return;
        }
        // While the page is up, a further show finds Showing instead of Ready and cannot open a
        // second view.
        f.phase = Phase::Showing;
        FullScreen State::*which = &f == &interstitial ? &State::interstitial : &State::moreApp;
        std::weak_ptr<State> weak = shared_from_this();
        f.view = makeFullScreenAd(p.network, f.kind, [weak, which, reloadAfter] {
            auto s = weak.lock();
            if (!s) return;
            FullScreen& g = (*s).*which;
            // A second tap on the close button finds the page no longer showing and sends no
            // second dismiss event.
            if (g.phase != Phase::Showing) return;
            removeAdView(g.view);
            g.view.reset();
            // Idle has to be set before the event and the reload: cache refuses a page in any
            // other phase, and a listener may ask for the next ad from within the dismiss event.
            g.phase = Phase::Idle;
            s->send(g.dismiss, "");
            const bool again = which == &State::interstitial ? s->cacheAfterDismiss : s->moreAppsAfterDismiss;
            if (again && reloadAfter) s->cache(g);
        });
        showAdView(f.view);
        send(f.present, "");
    }

    // Runs from dispose and again from the destructor; the second run finds no views and changes
    // nothing.
    void close() {
        // This clears bannerWanted as well, so a banner load still under way ends without drawing.
        hideBanner();
        for (FullScreen* f : {&interstitial, &moreApp}) {
            if (f->view) removeAdView(f->view);
            f->view.reset();
            f->phase = Phase::Idle;
        }
        // From here on send does nothing, so timers that end later stay silent.
        emit = nullptr;
    }
};

AdNetworkStandIn::AdNetworkStandIn(const AdNetworkProtocol& protocol) : state_(std::make_shared<State>(protocol)) {}

AdNetworkStandIn::~AdNetworkStandIn() { state_->close(); }

void AdNetworkStandIn::attach(Emit emit) {
    ExtensionImpl::attach(emit);
    state_->emit = std::move(emit);
}

void AdNetworkStandIn::dispose() { state_->close(); }

// Only the two readiness questions return a value, true or false; the other calls return null and
// report through events.
rt::Json AdNetworkStandIn::call(const std::string& fn, const std::vector<rt::Json>& args) {
    State& s = *state_;
    const AdNetworkProtocol& p = s.p;
    const size_t lead = p.sizeInShowCalls ? 2 : 0;  // Baidu's show calls lead with the size
    if (fn.empty()) return nullptr;
    if (fn == p.setKeys) {
        s.keysSet = true;
        s.log("keys set");
    } else if (fn == p.initBanner) {
        s.initBanner(intArg(args, 0, 320), intArg(args, 1, 50));
    } else if (fn == p.showBanner || fn == p.showBannerAbsolute) {
        if (p.sizeInShowCalls) {
            const int w = intArg(args, 0, 320), h = intArg(args, 1, 50);
            // A show call with the same size keeps the loaded banner; going from 320x50 to 728x90
            // starts over with a new load.
            if (!s.bannerInited || w != s.bannerW || h != s.bannerH) s.initBanner(w, h);
        }
        if (!s.bannerInited) {
            s.log("banner not initialised; nothing to show");
            return nullptr;
        }
        s.bannerAbsolute = fn == p.showBannerAbsolute;
        if (s.bannerAbsolute) {
            // With the size in front, the arguments 320, 50, 10, 20 give lead = 2 and so x = 10, y
            // = 20; without it, x and y are the first two.
            s.bannerX = numArg(args, lead);
            s.bannerY = numArg(args, lead + 1);
        } else {
            s.bannerPosition = intArg(args, lead, 8);
        }
        // Comes after the position is stored, because a banner that is already loaded is drawn
        // within this call.
        s.requestBanner();
    } else if (fn == p.hideBanner) {
        s.hideBanner();
    } else if (fn == p.initInterstitial) {
        s.interstitialInited = true;
        s.log("interstitial initialised");
    } else if (fn == p.cacheInterstitial) {
        s.cache(s.interstitial);
    } else if (fn == p.showInterstitial) {
        s.show(s.interstitial, true);
    } else if (fn == p.isInterstitialReady) {
        return s.interstitial.phase == Phase::Ready;
    } else if (fn == p.cacheMoreApp) {
        s.cache(s.moreApp);
    } else if (fn == p.showMoreApp) {
        s.show(s.moreApp, true);
    } else if (fn == p.isMoreAppReady) {
        return s.moreApp.phase == Phase::Ready;
    } else if (fn == p.showLog) {
        s.nativeLog = boolArg(args, 0);
    } else if (fn == p.cacheInterstitialAfterDismiss) {
        s.cacheAfterDismiss = boolArg(args, 0);
    } else if (fn == p.cacheMoreAppsAfterDismiss) {
        s.moreAppsAfterDismiss = boolArg(args, 0);
    } else if (fn == p.setAnimationsOff || fn == p.displayLoadingViewForMoreApps) {
        s.log(fn + " " + (boolArg(args, 0) ? "on" : "off"));
    } else {
        // An unknown name is only logged, so a misspelt call shows up in the log events and does
        // not stop the program.
        s.log("unknown function " + fn);
    }
    return nullptr;
}

}  // namespace platform::extensions
