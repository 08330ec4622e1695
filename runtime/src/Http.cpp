// Text and image loaders over the host's HTTP client. Completions arrive from the client's poll
// in a later turn; a loader that is gone by then is simply not told.
#include "rt/Http.h"

#include "rt/Log.h"
#include "rt/Runtime.h"

namespace rt {
namespace {

// Null while the runtime is not started; the host is not asked for then.
HttpClient* client() {
    Runtime& rt = Runtime::get();
    return rt.started() ? &rt.host().http() : nullptr;
}

HttpClient* clientFor(const std::string& url) {
    HttpClient* c = client();
    if (!c) logLine("Error: " + url.substr(0, 200) + " not loaded: the runtime is not running");
    return c;
}

void cancelRequest(std::uint64_t& req) {
    if (req) {
        // The id is zeroed even when there is no client left to tell, so a later close() or the
        // destructor does not cancel it again.
        if (HttpClient* c = client()) c->cancel(req);
        req = 0;
    }
}

// The event a failed answer turns into; nullptr when the answer is a success.
const char* failureType(const HttpResponse& r, std::string& text) {
    if (r.outcome == HttpResponse::Outcome::SecurityError) {
        text = r.error.empty() ? "address refused" : r.error;
        return ev::SecurityError;
    }
    // Both tests are needed: an answer that arrived with status 404 has outcome Ok and is still a
    // failure, with the text "HTTP status 404" unless the client gave its own.
    if (r.outcome == HttpResponse::Outcome::Ok && r.status >= 200 && r.status <= 299) return nullptr;
    if (!r.error.empty())
        text = r.error;
    else if (r.status)
        text = "HTTP status " + std::to_string(r.status);
    else
        text = "no answer";
    return ev::IoError;
}

template <class Loader>
void send(Loader& l, const char* type, const std::string& text, int status) {
    Event e(type);
    e.text = text;
    // Status 0 means there was no HTTP answer, and params is then left alone.
    if (status) e.params = Json{{"status", status}};
    l.dispatchEvent(e);
}

}  // namespace

namespace {
double g_stallTimeoutMs = 60000;
double g_totalTimeoutMs = 120000;
}  // namespace

void setHttpStallTimeoutMs(double ms) {
    // Zero, negative and NaN values are ignored and the old limit stays. load() copies the limit
    // into its request, so a change counts for later loads only.
    if (ms > 0) g_stallTimeoutMs = ms;
}
double httpStallTimeoutMs() { return g_stallTimeoutMs; }

void setHttpTotalTimeoutMs(double ms) {
    if (ms > 0) g_totalTimeoutMs = ms;
}
double httpTotalTimeoutMs() { return g_totalTimeoutMs; }

std::shared_ptr<UrlLoader> UrlLoader::create() { return std::shared_ptr<UrlLoader>(new UrlLoader()); }

UrlLoader::~UrlLoader() { cancelRequest(req_); }

void UrlLoader::close() { cancelRequest(req_); }

void UrlLoader::load(const std::string& url) {
    // One loader follows one request at a time; a new load gives up the one before.
    cancelRequest(req_);
    url_ = url;
    // Cleared before the client is looked up, so a load that cannot start leaves no old text
    // behind. That case is only logged, and no event is sent.
    data_.clear();
    HttpClient* c = clientFor(url);
    if (!c) return;
    HttpRequest req;
    req.url = url;
    req.maxBytes = kMaxText;
    req.stallTimeoutMs = g_stallTimeoutMs;
    req.totalTimeoutMs = g_totalTimeoutMs;
    // Needs the loader to be owned by a shared_ptr, which create() sees to. Being weak, it lets
    // the loader go while the request is still under way.
    std::weak_ptr<UrlLoader> weak = weak_from_this();
    req_ = c->get(req, [weak](const HttpResponse& r) {
        auto self = weak.lock();
        if (!self) return;
        // Zeroed before any event is sent: a listener may call load() again, and clearing
        // afterwards would wipe the new request's id.
        self->req_ = 0;
        std::string text;
        if (const char* type = failureType(r, text)) {
            send(*self, type, text + " (" + self->url_ + ")", r.status);
            return;
        }
        // Stored before Complete goes out, so its listeners find the text in place.
        self->data_ = r.body;
        send(*self, ev::Complete, "", r.status);
    });
}

std::shared_ptr<ImageLoader> ImageLoader::create() { return std::shared_ptr<ImageLoader>(new ImageLoader()); }

ImageLoader::~ImageLoader() { cancelRequest(req_); }

void ImageLoader::close() { cancelRequest(req_); }

void ImageLoader::load(const std::string& url) {
    cancelRequest(req_);
    image_.reset();
    HttpClient* c = clientFor(url);
    if (!c) return;
    HttpRequest req;
    req.url = url;
    req.maxBytes = kMaxImage;
    req.stallTimeoutMs = g_stallTimeoutMs;
    req.totalTimeoutMs = g_totalTimeoutMs;
    std::weak_ptr<ImageLoader> weak = weak_from_this();
    // The address travels with the callback here, where UrlLoader reads it from its member.
    req_ = c->get(req, [weak, url](const HttpResponse& r) {
        auto self = weak.lock();
        if (!self) return;
        self->req_ = 0;
        std::string text;
        if (const char* type = failureType(r, text)) {
            send(*self, type, text + " (" + url + ")", r.status);
            return;
        }
        std::shared_ptr<Image> img;
        // The runtime may have stopped since load(), and then there is no host to decode with; img
        // stays null and ends as the error below.
        if (Runtime::get().started()) img = Runtime::get().host().decodeImage(r.body);
        if (!img) {
            // A good HTTP answer can still fail here, so this IoError may carry status 200.
            send(*self, ev::IoError, "answer is no picture (" + url + ")", r.status);
            return;
        }
        self->image_ = std::move(img);
        send(*self, ev::Complete, "", r.status);
    });
}

}  // namespace rt
