/*
 * Runs the class registration of each folder in turn for launch.
 */
#include "app/Classes.h"

namespace app {

void registerClasses() {
    game::registerClasses();
    scenes::registerClasses();
    component_buttons::registerClasses();
    component_shareBtn::registerClasses();
}

}  // namespace app
