/*
 * Boots the game in a fixed order: settings, then overrides from the options, then class
 * registration, then the document object. The GameApp constructor reads BuildConfig and calls
 * startUp, so the settings must be complete before createAs builds it.
 */
#include "app/Launch.h"

#include "ads/ManifestUtil_IOS.h"
#include "app/Classes.h"
#include "library/Library.h"
#include "model/BuildConfig.h"
#include "rt/Library.h"
#include "rt/Log.h"
#include "rt/Runtime.h"

namespace app {

std::shared_ptr<GameApp> launch(const LaunchOptions& o) {
    // configText wins over configPath when both are given.
    if (!o.configText.empty())
        model::BuildConfig::loadText(o.configText, "the built-in settings");
    else
        model::BuildConfig::load(o.configPath);
    // The overrides follow the load so that they replace what the config supplied.
    if (!o.studioUrl.empty()) model::BuildConfig::setStudioBase(o.studioUrl);
    rt::logLine("launch: studio base address " + model::BuildConfig::studioBase());
    if (!o.manifestUrl.empty()) {
        model::BuildConfig::set("manifest.manifest_url", o.manifestUrl);
        ads::ManifestUtil_IOS::setManifestBaseUrl(o.manifestUrl);
    }
    library::registerAll();
    registerClasses();
    // createAs finds the class by this name, so the registration has to come first.
    rt::Library::instance().addClass("GameApp", [] { return std::make_shared<GameApp>(); });
    auto doc = rt::createAs<GameApp>("GameApp");
    if (!doc) {
        rt::logLine("launch: the document symbol \"GameApp\" did not build");
        return nullptr;
    }
    // The document is the stage's first child; the splash stands above it.
    rt::Runtime::get().stage().addChildAt(doc, 0);
    return doc;
}

}  // namespace app
