/*
 * Drives the runtime without a window by moving its clock from one due moment to the next.
 * advance() asks the runtime when work is due, ticks it by exactly that step and ends on the
 * requested time, while real downloads get a little wall-clock time in between. Drawing goes to a
 * fresh Cairo surface for each picture. Stores and the HTTP client are chosen once, in the
 * constructor.
 */
#include "platform/headless/HeadlessHost.h"

#include <chrono>
#include <thread>

#include "native/CurlHttpClient.h"
#include "native/FileStoreBackend.h"
#include "native/MemoryStoreBackend.h"
#include "native/ProcessMemory.h"
#include "platform/cairo/ImageCodec.h"
#include "platform/cairo/SurfaceCanvas.h"
#include "rt/Log.h"
#include "rt/Renderer.h"
#include "rt/Runtime.h"

namespace platform::headless {

HeadlessHost::HeadlessHost(HeadlessOptions o) : opts_(std::move(o)) {
    if (opts_.dataDir.empty())
        stores_ = std::make_unique<native::MemoryStoreBackend>();
    else
        stores_ = std::make_unique<native::FileStoreBackend>(opts_.dataDir,
                                                             opts_.syncStores ? ::fsync : nullptr);
    // Left null, this pointer makes http() hand out the scripted client.
    if (opts_.realHttp) realHttp_ = std::make_unique<native::CurlHttpClient>();
}

HeadlessHost::~HeadlessHost() {
    // The runtime must not outlive its host.
    if (rt::Runtime::get().started() && &rt::Runtime::get().host() == this) rt::Runtime::get().shutdown();
}

rt::StoreBackend& HeadlessHost::stores() { return *stores_; }

rt::HttpClient& HeadlessHost::http() {
    if (realHttp_) return *realHttp_;
    return scripted_;
}

std::shared_ptr<rt::Image> HeadlessHost::decodeImage(const std::string& bytes) {
    return cairo::decodeImage(bytes);
}

void HeadlessHost::turn() {
    auto& r = rt::Runtime::get();
    // A turn before the runtime has started does nothing.
    if (r.started()) r.tick(0);
}

void HeadlessHost::advance(double ms) {
    auto& r = rt::Runtime::get();
    if (!r.started()) return;
    // A negative time counts as 0, which still runs work due now.
    const double end = r.now() + (ms > 0 ? ms : 0);
    int sameMoment = 0;
    // Checked again on each pass, since a tick can shut the runtime down.
    while (r.started()) {
        double due = r.nextDue();
        // A download in flight is polled at least once a frame, even when the game itself
        // waits for nothing.
        if (http().active() > 0) due = std::min(due, r.now() + rt::kTimelineFrameMs);
        // Work due exactly at the end still runs. With advance(100) and one timer due in 30 ms,
        // the loop ticks 30, and the last line of the method ticks the remaining 70.
        if (due > end) break;
        double step = due - r.now();
        if (step <= 0) {
            // Work due now (a zero delay, posted input); a chain of them must still end.
            if (++sameMoment > 10000) {
                rt::logLine("HeadlessHost: more than 10000 turns at one moment; moving the clock on");
                // Leaves the loop, so the final tick jumps to the end in one step.
                break;
            }
        } else {
            sameMoment = 0;
        }
        // Downloads run in real time: give them up to the virtual step (at most 50 ms) to progress.
        auto& h = http();
        // The scripted client answers without a network, so it needs no real waiting.
        if (h.active() > 0 && realHttp_) {
            // A step of 0 waits up to 1 ms, one of 16 up to 16 ms, and one of 200 up to 50 ms.
            auto until = std::chrono::steady_clock::now() +
                         std::chrono::duration<double, std::milli>(std::min(50.0, std::max(1.0, step)));
            int before = h.active();
            while (std::chrono::steady_clock::now() < until) {
                h.poll();
                // Stops waiting as soon as a download has ended, so the runtime can react at this
                // virtual moment.
                if (h.active() < before) break;
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        }
        r.tick(step > 0 ? step : 0);
    }
    if (r.started() && r.now() < end) r.tick(end - r.now());
}

std::optional<rt::Image> HeadlessHost::render(int w, int h) {
    cairo::SurfaceCanvas surface(w, h);
    rt::renderStage(surface.canvas(), w, h);
    return surface.toImage();
}

std::shared_ptr<rt::Image> HeadlessHost::renderStageImage(int w, int h) {
    auto img = render(w, h);
    if (!img) return nullptr;
    return std::make_shared<rt::Image>(std::move(*img));
}

std::optional<rt::MemoryUse> HeadlessHost::memoryUse() {
    return native::processMemoryUse();
}

double HeadlessHost::measureText(const std::string& utf8, const rt::Font& f) {
    // Made on the first measurement and kept, as text is measured without drawing a stage.
    if (!measurer_) measurer_ = std::make_unique<cairo::SurfaceCanvas>(1, 1);
    return measurer_->canvas().measureText(utf8, f);
}

std::string HeadlessHost::encodeJpeg(const rt::Image& img, int quality) {
    return cairo::encodeJpeg(img, quality);
}

bool HeadlessHost::screenshot(const std::string& pngPath, int w, int h) {
    cairo::SurfaceCanvas surface(w, h);
    rt::renderStage(surface.canvas(), w, h);
    return surface.writePng(pngPath);
}

}  // namespace platform::headless
