#pragma once
// The base of the platform wrappers: an event dispatcher that remembers being initialised.
#include "model/ane/IAne.h"
#include "rt/Events.h"

namespace model {

class Ane : public rt::EventDispatcher, public IAne {
  public:
    bool isInitialized = false;
    void initialize() override { isInitialized = true; }
    void dispose() override {}
};

}  // namespace model
