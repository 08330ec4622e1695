#pragma once
// Drops every bridge and package singleton (closing their extensions) and any dialog still
// waiting for an answer, so a test or a restart starts fresh.
namespace ane {
void resetGlobals();
}  // namespace ane
