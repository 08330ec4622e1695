/*
 * Queues requests and answers them from a table of planted responses in poll(). Each get() also
 * logs its address, whether or not an answer exists. Answers stay planted after use, so the same
 * address can be fetched again.
 */
#include "platform/headless/ScriptedHttpClient.h"

namespace platform::headless {

using Outcome = rt::HttpResponse::Outcome;

void ScriptedHttpClient::respondText(const std::string& url, const std::string& body, int status) {
    rt::HttpResponse r;
    r.outcome = Outcome::Ok;
    r.status = status;
    r.body = body;
    answers_[url] = std::move(r);
}

std::uint64_t ScriptedHttpClient::get(const rt::HttpRequest& req, Callback cb) {
    requested_.push_back(req.url);
    std::uint64_t id = next_++;
    pending_.push_back({id, req, std::move(cb)});
    return id;
}

void ScriptedHttpClient::cancel(std::uint64_t id) {
    for (auto it = pending_.begin(); it != pending_.end(); ++it)
        if (it->id == id) {
            pending_.erase(it);
            // The erase invalidated the iterator, so the loop must end here; ids are unique
            // anyway.
            return;
        }
}

void ScriptedHttpClient::poll() {
    if (held_) return;
    // Only the requests made before this poll complete in it.
    std::deque<Pending> now;
    // A callback that calls get() adds to the emptied queue, and that request waits for the next
    // poll.
    now.swap(pending_);
    for (auto& p : now) {
        rt::HttpResponse r;
        const std::string& u = p.req.url;
        // Tested before the table, so an answer planted for another scheme is never delivered.
        if (u.rfind("http://", 0) != 0 && u.rfind("https://", 0) != 0) {
            r.outcome = Outcome::SecurityError;
            r.error = "only http and https addresses are fetched";
        } else if (auto it = answers_.find(u); it != answers_.end()) {
            r = it->second;
            // A body of exactly maxBytes passes; one byte more becomes an I/O error that keeps the
            // planted status.
            if (r.outcome == Outcome::Ok && r.body.size() > p.req.maxBytes) {
                r.outcome = Outcome::IoError;
                r.body.clear();
                r.error = "answer larger than " + std::to_string(p.req.maxBytes) + " bytes";
            }
        } else {
            r.outcome = Outcome::IoError;
            r.status = 0;
            r.error = "connection refused (no planted answer)";
        }
        if (p.cb) p.cb(r);
    }
}

}  // namespace platform::headless
