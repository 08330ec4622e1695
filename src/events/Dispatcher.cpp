/*
 * Holds the app-wide dispatcher as a function-local static, built on first use, and registers a
 * reset that strips its listeners while the object itself stays.
 */
#include "events/Dispatcher.h"

#include "events/VexEvent.h"
#include "app/RegisterReset.h"

namespace events {

rt::EventDispatcher& Dispatcher::eventDispatcher() {
    static rt::EventDispatcher dispatcher;
    return dispatcher;
}

void Dispatcher::resetForTest() {
    auto& d = eventDispatcher();
    // Listeners are dropped type by type, so a new event type needs its own line here.
    d.removeAllEventListeners(VexEvent::LOAD_MANIFEST_AD_OK);
    d.removeAllEventListeners(VexEvent::SHARE_COMPLETE);
    d.removeAllEventListeners("yesShare");
}

namespace {
IRONHOLD_REGISTER_RESET(&Dispatcher::resetForTest)
}  // namespace

}  // namespace events
