#pragma once
// The per-build settings (config/build.json) as the page carries them: compiled in, so the
// page needs no file system.
namespace platform::web {

const char* embeddedConfig();

}  // namespace platform::web
