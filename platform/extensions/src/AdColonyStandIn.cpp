/*
 * Imitates a video ad network with timers and a full-screen test view. Configuring a zone starts a
 * load; when its delay ends, availability is reported and a show call may consume the video. A
 * play ends through the close button or its timer, whichever comes first, and then the next load
 * starts. Delayed work and the close button reach the shared State through weak pointers, so they
 * do nothing once it is gone. Calls for a zone other than the configured one have no effect.
 */
#include "AdColonyStandIn.h"

#include "AdViews.h"
#include "CallArgs.h"
#include "Protocol.h"
#include "platform/extensions/StandIns.h"
#include "rt/Time.h"
#include "rt/Function.h"

namespace platform::extensions {

struct AdColonyStandIn::State : std::enable_shared_from_this<AdColonyStandIn::State> {
    Emit emit;
    std::string zone;
    bool configured = false, available = false, loading = false, playing = false;
    rt::DisplayPtr view;
    std::uint64_t play = 0;  // which play a pending end belongs to

    void send(const std::string& code) {
        if (emit) emit(code, protocol::ADCOLONY_LEVEL);
    }

    void later(double ms, rt::Function<void(State&)> fn) {
        std::weak_ptr<State> weak = shared_from_this();
        rt::delay(ms, [weak, fn] {
            if (auto s = weak.lock()) fn(*s);
        }, weak);
    }

    void load() {
        // At most one video is loading or waiting at a time, so repeated configure calls do not
        // pile up timers.
        if (!configured || available || loading) return;
        // The mode is fixed when the load starts; switching it during the delay affects the next
        // load only.
        const AdMode mode = adMode();
        if (mode == AdMode::None) return;
        loading = true;
        const double ms = mode == AdMode::Slow ? standInOptions().slowDelayMs : standInOptions().loadDelayMs;
        later(ms, [mode](State& s) {
            s.loading = false;
            if (mode == AdMode::Fail) {
                s.send("AdAvailabilityChange|false|" + s.zone);
                return;
            }
            s.available = true;
            s.send("AdAvailabilityChange|true|" + s.zone);
        });
    }

    // Reached from the close button with false and from the timer with true. Clearing playing
    // first makes the later of the two do nothing.
    void finish(bool watched) {
        if (!playing) return;
        playing = false;
        if (view) removeAdView(view);
        view.reset();
        send(std::string("AdFinished|") + (watched ? "true" : "false") + "|" + zone);
        load();
    }

    void show() {
        if (!available || playing) return;
        available = false;
        playing = true;
        // Numbers the play so that an old timer cannot end a newer one. With the default delays, a
        // video closed at 1000 ms is replaced at 1800; if the second starts at 2000, the first
        // timer fires at 3000, finds play 2 against its own 1, and is ignored.
        const std::uint64_t mine = ++play;
        std::weak_ptr<State> weak = shared_from_this();
        view = makeFullScreenAd("AdColony", "Video", [weak] {
            if (auto s = weak.lock()) s->finish(false);
        });
        showAdView(view);
        send("AdStarted");
        later(standInOptions().videoMs, [mine](State& s) {
            if (s.play == mine) s.finish(true);
        });
    }

    // Unlike finish, this sends no AdFinished and loads nothing; another video comes only after a
    // further configure call.
    void cancel() {
        if (!playing) return;
        playing = false;
        ++play;
        if (view) removeAdView(view);
        view.reset();
    }
};

AdColonyStandIn::AdColonyStandIn() : state_(std::make_shared<State>()) {}
AdColonyStandIn::~AdColonyStandIn() { dispose(); }

void AdColonyStandIn::attach(Emit emit) {
    ExtensionImpl::attach(emit);
    state_->emit = std::move(emit);
}

void AdColonyStandIn::dispose() {
    state_->cancel();
    // A load still pending may finish later, but send then has nobody to report to. The destructor
    // repeats dispose, which is harmless.
    state_->emit = nullptr;
}

rt::Json AdColonyStandIn::call(const std::string& fn, const std::vector<rt::Json>& args) {
    State& s = *state_;
    if (fn == "isSupported") return true;
    if (fn == "configure") {
        // The zone is the third argument here, but the first one in the calls below.
        s.zone = textAt(args, 2);
        s.configured = true;
        s.load();
    } else if (fn == "isVideoAvailable") {
        return s.available && textAt(args, 0) == s.zone;
    } else if (fn == "showVideoAd") {
        if (textAt(args, 0) == s.zone) s.show();
    } else if (fn == "cancelAd") {
        if (textAt(args, 0) == s.zone) s.cancel();
    }
    return nullptr;
}

}  // namespace platform::extensions
