/*
 * Passes the stage's key events to a single manager made on first use. The listeners capture
 * nothing and fetch the manager at each event, so resetForTest can destroy it and the next key
 * makes a fresh one. The manager keeps its monitor between menu presses and only switches its
 * visibility.
 */
#include "controller/manager/KeyboardManager.h"

#include "debug/MovieMonitor.h"
#include "model/LibConsts.h"
#include "model/ane/AneUtil.h"
#include "app/RegisterReset.h"
#include "rt/Runtime.h"
#include "rt/Stage.h"

namespace controller {
namespace {
// A static inside a function is built on first use, so it does not depend on the order in which
// files initialize their globals.
std::unique_ptr<KeyboardManager>& slot() {
    static std::unique_ptr<KeyboardManager> instance;
    return instance;
}
}  // namespace

KeyboardManager& KeyboardManager::getInstance() {
    if (!slot()) slot() = std::make_unique<KeyboardManager>();
    return *slot();
}

void KeyboardManager::resetForTest() { slot().reset(); }

namespace {
IRONHOLD_REGISTER_RESET(&KeyboardManager::resetForTest)
}  // namespace

void KeyboardManager::initialize() {
    rt::Stage& stage = rt::Runtime::get().stage();
    // The listeners live on the stage and die with it; they find the instance anew each time.
    stage.addEventListener(rt::ev::KeyDown, [](rt::Event& e) { getInstance().onKeyDown(e); });
    stage.addEventListener(rt::ev::KeyUp, [](rt::Event& e) { getInstance().onKeyUp(e); });
}

void KeyboardManager::onKeyDown(rt::Event& e) {
    switch (e.key) {
        case rt::Key::Back:
            e.preventDefault();
            model::AneUtil::exitGame();
            break;
        case rt::Key::Menu: {
            if (!model::LibConsts::isDebug) break;
            rt::Stage& stage = rt::Runtime::get().stage();
            if (!monitor) {
                monitor = std::make_shared<debug::MovieMonitor>();
                stage.addChild(monitor);
                // Starts hidden so that the toggle below makes the first press show it.
                monitor->setVisible(false);
            }
            monitor->setVisible(!monitor->visible());
            if (monitor->visible()) stage.addChild(monitor);
            break;
        }
        default:
            break;
    }
}

void KeyboardManager::onKeyUp(rt::Event&) {}

}  // namespace controller
