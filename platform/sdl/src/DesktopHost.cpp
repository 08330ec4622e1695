/*
 * Ties the game runtime to the desktop: Cairo decodes, draws, encodes and measures, SDL handles
 * clipboard and screen saver, and the native classes provide HTTP, URL opening and storage. The
 * constructor picks the storage once, so the data folder has to be settled before the host is
 * made. Most other methods pass straight through to a library call.
 */
#include "sdl/DesktopHost.h"

#include <SDL.h>

#include "native/CurlHttpClient.h"
#include "native/FileStoreBackend.h"
#include "native/MemoryStoreBackend.h"
#include "native/PosixUrlOpener.h"
#include "native/ProcessMemory.h"
#include "platform/cairo/ImageCodec.h"
#include "platform/cairo/SurfaceCanvas.h"
#include "rt/Renderer.h"
#include "rt/Runtime.h"

namespace platform::sdl {

DesktopHost::DesktopHost(std::string dataDir)
    : dataDir_(std::move(dataDir)),
      http_(std::make_unique<native::CurlHttpClient>()),
      urls_(std::make_unique<native::PosixUrlOpener>()) {
    // An empty folder name selects memory storage, which is how main carries on when it finds no
    // usable folder. The member is tested because the parameter has already been moved from.
    if (dataDir_.empty())
        stores_ = std::make_unique<native::MemoryStoreBackend>();
    else
        stores_ = std::make_unique<native::FileStoreBackend>(dataDir_);
}

DesktopHost::~DesktopHost() = default;

std::shared_ptr<rt::Image> DesktopHost::decodeImage(const std::string& bytes) {
    return cairo::decodeImage(bytes);
}

std::shared_ptr<rt::Image> DesktopHost::renderStageImage(int w, int h) {
    cairo::SurfaceCanvas surface(w, h);
    rt::renderStage(surface.canvas(), w, h);
    return std::make_shared<rt::Image>(surface.toImage());
}

std::string DesktopHost::encodeJpeg(const rt::Image& img, int quality) { return cairo::encodeJpeg(img, quality); }

std::optional<rt::MemoryUse> DesktopHost::memoryUse() { return native::processMemoryUse(); }

double DesktopHost::measureText(const std::string& utf8, const rt::Font& f) {
    // Measuring needs a canvas but no picture, so one of 1x1 is made at the first call and kept
    // for later ones.
    if (!measurer_) measurer_ = std::make_unique<cairo::SurfaceCanvas>(1, 1);
    return measurer_->canvas().measureText(utf8, f);
}

void DesktopHost::setClipboard(const std::string& text) {
    // Without SDL's video subsystem the text is silently dropped.
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_SetClipboardText(text.c_str());
}

void DesktopHost::keepAwakeChanged(bool on) {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
    if (on)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

}  // namespace platform::sdl
