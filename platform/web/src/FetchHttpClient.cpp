/*
 * Starts fetches through the page and hands their answers back as queued callbacks. get() gives
 * each request an id and either passes it to the page or queues a refusal; ihw_http_done() turns
 * the page's reply into a response, and finished() moves its callback from running_ to done_.
 * Callbacks run only from poll(), while onAnswer, if set, is called each time an answer is queued.
 * The page reaches the client through one global pointer, which the last one constructed holds.
 */
#include "web/FetchHttpClient.h"

#include <algorithm>
#include <cctype>

#include <emscripten/emscripten.h>

#include "web/Bridge.h"

namespace platform::web {

namespace {
FetchHttpClient* running = nullptr;

bool startsWithNoCase(const std::string& s, const char* prefix) {
    for (size_t i = 0; prefix[i]; ++i)
        if (i >= s.size() || std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    return true;
}

rt::HttpResponse failure(rt::HttpResponse::Outcome o, std::string why) {
    rt::HttpResponse r;
    r.outcome = o;
    r.error = std::move(why);
    return r;
}
}  // namespace

FetchHttpClient::FetchHttpClient() { running = this; }
FetchHttpClient::~FetchHttpClient() {
    for (const auto& kv : running_) ihw_fetch_cancel(int(kv.first));
    // A newer client may have taken the slot, and then it must stay.
    if (running == this) running = nullptr;
}

FetchHttpClient* FetchHttpClient::current() { return running; }

std::uint64_t FetchHttpClient::get(const rt::HttpRequest& req, Callback cb) {
    std::uint64_t id = nextId_++;
    using O = rt::HttpResponse::Outcome;
    if (!startsWithNoCase(req.url, "http://") && !startsWithNoCase(req.url, "https://")) {
        // A refusal goes through done_ like other answers, so the caller still gets an id that
        // cancel() understands.
        done_.push_back({id, std::move(cb), failure(O::SecurityError, "only http and https addresses are fetched")});
        if (onAnswer) onAnswer();
        return id;
    }
    if (std::any_of(req.url.begin(), req.url.end(), [](unsigned char c) { return c <= 0x20 || c == 0x7f; })) {
        done_.push_back({id, std::move(cb), failure(O::IoError, "malformed address")});
        if (onAnswer) onAnswer();
        return id;
    }
    // Stored before the page is called, so finished() can find the callback however soon the
    // answer comes.
    running_[id] = std::move(cb);
    ihw_fetch(int(id), req.url.c_str(), req.method == "POST" ? req.body.c_str() : nullptr, double(req.maxBytes),
              req.connectTimeoutMs, req.stallTimeoutMs, req.totalTimeoutMs);
    return id;
}

void FetchHttpClient::cancel(std::uint64_t id) {
    // The page is asked to cancel only a fetch that is still open; one already answered just
    // leaves the queue below.
    if (running_.erase(id)) ihw_fetch_cancel(int(id));
    done_.erase(std::remove_if(done_.begin(), done_.end(), [id](const Done& d) { return d.id == id; }), done_.end());
}

void FetchHttpClient::finished(int id, rt::HttpResponse response) {
    auto it = running_.find(std::uint64_t(id));
    if (it == running_.end()) return;  // cancelled meanwhile
    done_.push_back({it->first, std::move(it->second), std::move(response)});
    running_.erase(it);
    if (onAnswer) onAnswer();
}

void FetchHttpClient::poll() {
    // The answers queued before this poll (a callback may start or cancel others).
    for (size_t n = done_.size(); n > 0 && !done_.empty(); --n) {
        // Moved out of the queue before its callback runs, since that callback may change done_
        // through get() or cancel().
        Done d = std::move(done_.front());
        done_.erase(done_.begin());
        if (d.cb) d.cb(d.response);
    }
}

}  // namespace platform::web

extern "C" EMSCRIPTEN_KEEPALIVE void ihw_http_done(int id, int status, int outcome, const char* body, int len,
                                                  const char* error) {
    auto* client = platform::web::FetchHttpClient::current();
    if (!client) return;
    rt::HttpResponse r;
    r.status = status;
    // Any code other than 0 and 2 counts as an I/O error.
    r.outcome = outcome == 0   ? rt::HttpResponse::Outcome::Ok
                : outcome == 2 ? rt::HttpResponse::Outcome::SecurityError
                               : rt::HttpResponse::Outcome::IoError;
    if (body && len > 0) r.body.assign(body, size_t(len));
    if (error) r.error = error;
    client->finished(id, std::move(r));
}
