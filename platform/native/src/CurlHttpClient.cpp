/*
 * Runs GET and POST transfers on one libcurl multi handle and reports each result through a
 * callback. get() either starts a transfer or queues a ready-made failure. poll() gathers those
 * failures, the finished transfers and the timed-out ones into a single queue, then runs the
 * callbacks from it. A request therefore sits in one of three places until its callback starts or
 * cancel() removes it, and active() counts all three.
 */
#include "native/CurlHttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <cmath>
#include <deque>
#include <map>
#include <mutex>

namespace platform::native {
namespace {

using Outcome = rt::HttpResponse::Outcome;

// State of one request. libcurl keeps raw pointers to this object and its error buffer, so it
// lives on the heap and must stay at one address until release().
struct Transfer {
    std::uint64_t id = 0;
    CURL* easy = nullptr;
    rt::HttpClient::Callback cb;
    std::string url, body;
    std::size_t maxBytes = 0;
    bool overCap = false;
    // The stall timeout, kept by us: libcurl's low-speed check averages over a few seconds.
    double stallMs = 60000;
    double totalMs = 120000;
    std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
    // Starts at the start time, so waiting for the first byte counts towards the stall timeout. It
    // must be declared after started, which initialises it.
    std::chrono::steady_clock::time_point lastByte = started;
    char errbuf[CURL_ERROR_SIZE] = {};
};

// An answer whose callback has still to run; it no longer needs a libcurl handle.
struct Done {
    std::uint64_t id;
    rt::HttpClient::Callback cb;
    rt::HttpResponse resp;
};

// Our own cap: libcurl's file-size limit lets an answer without a length (chunked) through.
size_t onBody(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    size_t n = size * count;
    t->lastByte = std::chrono::steady_clock::now();
    // With a cap of 1000 and 900 bytes held, a piece of 100 is taken and one of 101 aborts.
    if (t->body.size() + n > t->maxBytes) {
        t->overCap = true;
        return 0;  // aborts the transfer with a write error
    }
    t->body.append(data, n);
    return n;
}

bool startsWithNoCase(const std::string& s, const char* prefix) {
    std::size_t n = std::char_traits<char>::length(prefix);
    if (s.size() < n) return false;
    for (std::size_t i = 0; i < n; ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    return true;
}

// Headers count as activity for the stall timeout. Returning anything but the full size would make
// libcurl abort the transfer.
size_t onHeader(char*, size_t size, size_t count, void* user) {
    static_cast<Transfer*>(user)->lastByte = std::chrono::steady_clock::now();
    return size * count;
}

rt::HttpResponse failure(Outcome o, std::string why, int status = 0) {
    rt::HttpResponse r;
    r.outcome = o;
    r.status = status;
    r.error = std::move(why);
    return r;
}

}  // namespace

struct CurlHttpClient::Impl {
    CURLM* multi = nullptr;
    std::uint64_t nextId = 1;
    std::map<std::uint64_t, std::unique_ptr<Transfer>> transfers;
    std::deque<Done> pending;  // answered without a transfer; run at the next poll
    std::deque<Done> running;  // finished in this poll, callbacks not yet run

    void release(Transfer& t) {
        // The handle has to leave the multi handle before it is cleaned up.
        curl_multi_remove_handle(multi, t.easy);
        curl_easy_cleanup(t.easy);
        t.easy = nullptr;
    }

    // Must run before release(), since it reads the status from the easy handle. It moves the body
    // out of the transfer.
    rt::HttpResponse outcomeOf(Transfer& t, CURLcode code) {
        long status = 0;
        curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
        std::string cap = "answer larger than " + std::to_string(t.maxBytes) + " bytes";
        // Tested first, because the abort in onBody() reaches us as a plain write error that would
        // hide the reason.
        if (t.overCap || code == CURLE_FILESIZE_EXCEEDED) return failure(Outcome::IoError, cap, int(status));
        if (code == CURLE_UNSUPPORTED_PROTOCOL)
            return failure(Outcome::SecurityError, "redirect to a refused address", int(status));
        if (code != CURLE_OK) {
            // The buffer stays empty when libcurl has no details; the general text for the code
            // then stands in.
            std::string why = t.errbuf[0] ? t.errbuf : curl_easy_strerror(code);
            return failure(Outcome::IoError, why, int(status));
        }
        rt::HttpResponse r;
        r.status = int(status);
        r.body = std::move(t.body);
        if (status >= 200 && status <= 299) {
            r.outcome = Outcome::Ok;
        } else {
            // A status such as 404 is a failure for the caller, yet its status and body are still
            // passed on.
            r.outcome = Outcome::IoError;
            r.error = "HTTP status " + std::to_string(status);
        }
        return r;
    }
};

CurlHttpClient::CurlHttpClient() : impl_(std::make_unique<Impl>()) {
    static std::once_flag once;
    // The global set-up belongs to the process, so it runs once however many clients are made.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    impl_->multi = curl_multi_init();
}

CurlHttpClient::~CurlHttpClient() {
    // Open transfers end without their callbacks being run. Their handles must go before the multi
    // handle does.
    for (auto& [id, t] : impl_->transfers) impl_->release(*t);
    impl_->transfers.clear();
    curl_multi_cleanup(impl_->multi);
}

std::uint64_t CurlHttpClient::get(const rt::HttpRequest& req, Callback cb) {
    std::uint64_t id = impl_->nextId++;
    if (!startsWithNoCase(req.url, "http://") && !startsWithNoCase(req.url, "https://")) {
        // Even an immediate refusal is queued, so the caller has the id before its callback runs.
        impl_->pending.push_back({id, std::move(cb), failure(Outcome::SecurityError, "only http and https addresses are fetched")});
        return id;
    }
    // Blanks, control characters and characters no address may hold unencoded (the shell's
    // quote, pipe and redirection marks among them) make the address malformed.
    if (std::any_of(req.url.begin(), req.url.end(), [](unsigned char c) {
            // A space (0x20) is refused, while bytes from 0x80 up pass. A zero byte is caught by
            // the first test, before strchr could match its own terminator.
            return c <= 0x20 || c == 0x7f || std::strchr("\"<>\\^`{|}", c) != nullptr;
        })) {
        impl_->pending.push_back({id, std::move(cb), failure(Outcome::IoError, "malformed address")});
        return id;
    }
    auto t = std::make_unique<Transfer>();
    t->id = id;
    t->cb = std::move(cb);
    t->url = req.url;
    t->maxBytes = req.maxBytes;
    t->stallMs = req.stallTimeoutMs;
    t->totalMs = req.totalTimeoutMs;
    CURL* e = curl_easy_init();
    if (!e) {
        // The callback was moved into the transfer above, so it is taken back from there.
        impl_->pending.push_back({id, std::move(t->cb), failure(Outcome::IoError, "transfer could not start")});
        return id;
    }
    t->easy = e;
    curl_easy_setopt(e, CURLOPT_URL, t->url.c_str());
    // Keeps libcurl from using signals, which would affect the whole process, for its timeouts.
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    // Lets poll() find the transfer again from a finished easy handle.
    curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, onBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
    curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, onHeader);
    curl_easy_setopt(e, CURLOPT_HEADERDATA, t.get());
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errbuf);
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
#if LIBCURL_VERSION_NUM >= 0x075500
    // Redirects are held to the same two schemes; one to another scheme ends as a SecurityError in
    // outcomeOf().
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
#else
    curl_easy_setopt(e, CURLOPT_PROTOCOLS, long(CURLPROTO_HTTP | CURLPROTO_HTTPS));
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS, long(CURLPROTO_HTTP | CURLPROTO_HTTPS));
#endif
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(req.maxBytes));
    // At least 1 ms, because libcurl reads 0 as its own default timeout.
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, long(std::max(1.0, req.connectTimeoutMs)));
    // Stalled: less than one byte per second for the stall time.
    curl_easy_setopt(e, CURLOPT_LOW_SPEED_LIMIT, 1L);
    // Rounded up to whole seconds, so 1500 ms becomes 2. A 0 would turn the check off, hence the
    // minimum of 1.
    curl_easy_setopt(e, CURLOPT_LOW_SPEED_TIME, long(std::max(1.0, std::ceil(req.stallTimeoutMs / 1000.0))));
    curl_easy_setopt(e, CURLOPT_USERAGENT, "Ironhold/1.0");
    if (req.method == "POST") {  // a form body: libcurl's default content type for it
        // The size must be set before the body: libcurl then copies that many bytes, zero bytes
        // included, and req need not outlive this call.
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(req.body.size()));
        curl_easy_setopt(e, CURLOPT_COPYPOSTFIELDS, req.body.c_str());
    }
    if (curl_multi_add_handle(impl_->multi, e) != CURLM_OK) {
        // The handle never joined the multi handle, so it is cleaned up directly and not through
        // release().
        curl_easy_cleanup(e);
        impl_->pending.push_back({id, std::move(t->cb), failure(Outcome::IoError, "transfer could not start")});
        return id;
    }
    // Moving the pointer leaves the transfer at the address libcurl was given.
    impl_->transfers[id] = std::move(t);
    return id;
}

// The callback of a cancelled request never runs; an unknown or already answered id changes
// nothing.
void CurlHttpClient::cancel(std::uint64_t id) {
    auto it = impl_->transfers.find(id);
    if (it != impl_->transfers.end()) {
        impl_->release(*it->second);
        impl_->transfers.erase(it);
    }
    auto drop = [id](std::deque<Done>& q) {
        q.erase(std::remove_if(q.begin(), q.end(), [id](const Done& d) { return d.id == id; }), q.end());
    };
    drop(impl_->pending);
    // Lets one callback cancel another request that finished in the same poll.
    drop(impl_->running);
}

void CurlHttpClient::poll() {
    Impl& m = *impl_;
    // Ready-made failures go first. Those queued by callbacks further down wait for the next poll.
    while (!m.pending.empty()) {
        m.running.push_back(std::move(m.pending.front()));
        m.pending.pop_front();
    }
    if (!m.transfers.empty()) {
        int still = 0;
        curl_multi_perform(m.multi, &still);
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(m.multi, &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            Transfer* t = nullptr;
            curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char**>(&t));
            if (!t) continue;
            // Read before release(), since removing the handle makes msg invalid.
            CURLcode code = msg->data.result;
            rt::HttpResponse resp = m.outcomeOf(*t, code);
            std::uint64_t id = t->id;
            // The id and callback are taken out first, because the erase below destroys the
            // transfer.
            Callback cb = std::move(t->cb);
            m.release(*t);
            m.transfers.erase(id);
            m.running.push_back({id, std::move(cb), std::move(resp)});
        }
        // Transfers that received nothing for their stall time, or that a trickle of bytes keeps
        // open past their total time, end as input-output failures.
        const auto now = std::chrono::steady_clock::now();
        for (auto it = m.transfers.begin(); it != m.transfers.end();) {
            Transfer& t = *it->second;
            const bool stalled = std::chrono::duration<double, std::milli>(now - t.lastByte).count() >= t.stallMs;
            const bool tooLong = std::chrono::duration<double, std::milli>(now - t.started).count() >= t.totalMs;
            if (!stalled && !tooLong) {
                ++it;
                continue;
            }
            // When both limits have passed, the stall is the reason given.
            std::string why = stalled ? "no data for " + std::to_string(static_cast<long>(t.stallMs)) + " ms"
                                      : "not finished after " + std::to_string(static_cast<long>(t.totalMs)) + " ms";
            Callback cb = std::move(t.cb);
            m.release(t);
            // Uses the id before the erase ends the iterator's life. Any part of the body already
            // received is dropped.
            m.running.push_back({it->first, std::move(cb), failure(Outcome::IoError, why)});
            it = m.transfers.erase(it);
        }
    }
    // Callbacks may start or cancel transfers; a cancelled one leaves this queue.
    while (!m.running.empty()) {
        // Taken off the queue before the call, so the callback can change the queue, or cancel its
        // own id, without destroying itself while it runs.
        Done d = std::move(m.running.front());
        m.running.pop_front();
        if (d.cb) d.cb(d.resp);
    }
}

int CurlHttpClient::active() const {
    // Queued answers count as active too, so a caller that polls while this is above 0 also gets
    // its immediate failures.
    return int(impl_->transfers.size() + impl_->pending.size() + impl_->running.size());
}

}  // namespace platform::native
