#pragma once
// Gives library symbols their behaviour: every folder registers the classes it owns.
namespace app { void registerClasses(); }
namespace game { void registerClasses(); }
namespace scenes { void registerClasses(); }
namespace component_buttons { void registerClasses(); }
namespace component_shareBtn { void registerClasses(); }
