/*
 * Starts and stops a complete headless game runtime for fuzzing, with scripted ad networks in
 * place of real ones. start() registers a ScriptedImpl factory for each network id; once the game
 * attaches one, its emit function is kept in emits(), and send() uses it to feed events into the
 * game. The map is shared by the whole process, so use one FuzzRuntime at a time.
 */
#include "FuzzRuntime.h"

#include "ads/AdIosUtil.h"
#include "ads/AdIosUtil_video.h"
#include "ads/model/AdManifest.h"
#include "ane/ad/Admob.h"
#include "ane/ad/Chartboost.h"
#include "ane/ad/Inmobi.h"
#include "app/Launch.h"
#include "model/GameURLs.h"
#include "model/LibConsts.h"
#include "model/ane/MyStatistics.h"
#include "rt/Device.h"
#include "rt/Log.h"
#include "rt/Runtime.h"

namespace fuzzsupport {

namespace {

// The emit function of each open scripted network. Never destroyed: the ad singletons close
// their extensions while the process exits, after function-local statics are gone.
std::map<std::string, rt::ExtensionImpl::Emit>& emits() {
    static auto* e = new std::map<std::string, rt::ExtensionImpl::Emit>;
    return *e;
}

// Answers true to readiness and support queries so that the ad code goes on to its next steps, and
// null to every other call.
class ScriptedImpl : public rt::ExtensionImpl {
  public:
    explicit ScriptedImpl(std::string id) : id_(std::move(id)) {}
    ~ScriptedImpl() override { emits().erase(id_); }
    void attach(Emit emit) override {
        ExtensionImpl::attach(emit);
        // The base class gets a copy first and the map takes the original. A later instance with
        // the same id replaces the entry.
        emits()[id_] = std::move(emit);
    }
    rt::Json call(const std::string& function, const std::vector<rt::Json>&) override {
        if (function.find("Ready") != std::string::npos || function.find("isSupported") != std::string::npos)
            return true;
        return nullptr;
    }
    void dispose() override { emits().erase(id_); }

  private:
    std::string id_;
};

}  // namespace

FuzzRuntime::FuzzRuntime(const std::string& dataDir) : dataDir_(dataDir) {
    // Set before start() so that startup messages stay off stderr as well.
    rt::setLogToStderr(false);
    start();
}

FuzzRuntime::~FuzzRuntime() { stop(); }

void FuzzRuntime::start() {
    platform::headless::HeadlessOptions o;
    o.dataDir = dataDir_;
    o.realHttp = false;
    // The host must exist before the runtime starts, because the runtime is handed a reference to
    // it.
    host_ = std::make_unique<platform::headless::HeadlessHost>(o);
    rt::RuntimeOptions ro;
    ro.deviceProfile = "android-phone";
    ro.language = "en";
    rt::Runtime::get().start(*host_, ro);
    auto& reg = rt::ExtensionRegistry::instance();
    for (const char* id : {ADMOB_ID, INMOBI_ID, CHARTBOOST_ID, ADCOLONY_ID})
        reg.add(id, [id] { return std::make_unique<ScriptedImpl>(id); });
    using model::LibConsts;
    // The globals are filled in before the statistics record is created and initialized; stop()
    // resets globals, so each start has to set them again.
    LibConsts::SHARED_OBJECT_NAME = "Ironhold2_kqm_so";
    LibConsts::targetAppStore = LibConsts::TARGET_APP_STORE_GOOGLE;
    LibConsts::WIDTH_FLA = 800;
    LibConsts::HEIGHT_FLA = 480;
    model::GameURLs::PLAY_APP_ID = "air.com.cellblockstudio.ironhold2";
    LibConsts::manifest = std::make_shared<ads::AdManifest>();
    LibConsts::statistics = std::make_shared<model::MyStatistics>();
    LibConsts::statistics->initialize();
}

void FuzzRuntime::stop() {
    // The ad singletons are reset while the runtime and the extension registry are still there.
    ane::Admob::resetForTest();
    ane::Inmobi::resetForTest();
    ane::Chartboost::resetForTest();
    rt::Runtime::get().shutdown();
    app::resetGlobals();
    rt::ExtensionRegistry::instance().clear();
    rt::ExtensionRegistry::instance().clearCalls();
    emits().clear();
    rt::clearRecentLog();
    // Released last, since the runtime was started on this host and has to shut down first.
    host_.reset();
}

void FuzzRuntime::restart() {
    // dataDir_ stays the same, so the new run sees whatever the previous one left on disk.
    stop();
    start();
}

bool FuzzRuntime::send(const std::string& extensionId, const std::string& code, const std::string& level) {
    auto it = emits().find(extensionId);
    // False means the network was never attached, or was disposed since, and the event is dropped.
    if (it == emits().end() || !it->second) return false;
    it->second(code, level);
    return true;
}

// Returns the line at a zero-based index: for "a\nb", index 0 gives "a", 1 gives "b" and 2 gives
// an empty string. An empty result can therefore mean either an empty line or too few lines.
std::string piece(const std::string& data, int index) {
    std::size_t from = 0;
    for (int i = 0; i < index; ++i) {
        std::size_t nl = data.find('\n', from);
        if (nl == std::string::npos) return {};
        from = nl + 1;
    }
    std::size_t nl = data.find('\n', from);
    return data.substr(from, nl == std::string::npos ? std::string::npos : nl - from);
}

}  // namespace fuzzsupport
