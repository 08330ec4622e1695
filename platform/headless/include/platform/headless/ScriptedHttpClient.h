#pragma once
// An HTTP client for tests with planted answers: respond(url, ...) sets what a GET of that
// address gets; an address with no answer fails as an I/O error (status 0, as a refused
// connection). Answers arrive in the first poll() after get(), never re-entrantly.
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "rt/Http.h"

namespace platform::headless {

class ScriptedHttpClient : public rt::HttpClient {
  public:
    void respond(const std::string& url, rt::HttpResponse r) { answers_[url] = std::move(r); }
    void respondText(const std::string& url, const std::string& body, int status = 200);
    void forget(const std::string& url) { answers_.erase(url); }
    // While held, requests stay in flight (a slow network).
    void setHeld(bool on) { held_ = on; }
    const std::vector<std::string>& requested() const { return requested_; }

    std::uint64_t get(const rt::HttpRequest& req, Callback cb) override;
    void cancel(std::uint64_t id) override;
    void poll() override;
    int active() const override { return static_cast<int>(pending_.size()); }

  private:
    struct Pending {
        std::uint64_t id;
        rt::HttpRequest req;
        Callback cb;
    };
    std::map<std::string, rt::HttpResponse> answers_;
    std::deque<Pending> pending_;
    std::vector<std::string> requested_;
    std::uint64_t next_ = 1;
    bool held_ = false;
};

}  // namespace platform::headless
