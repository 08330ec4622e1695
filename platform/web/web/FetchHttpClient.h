#pragma once
// rt::HttpClient over the browser's fetch. Transfers run in the page; their answers are queued
// when they arrive and handed to the callbacks from poll(), in a later turn of the loop. Only
// http and https addresses are fetched; the size cap, the connect timeout and the stall timeout
// are enforced in the page while the body streams in. No cookies are sent.
#include "rt/Function.h"
#include <map>
#include <vector>

#include "rt/Http.h"

namespace platform::web {

class FetchHttpClient : public rt::HttpClient {
  public:
    FetchHttpClient();
    ~FetchHttpClient() override;
    std::uint64_t get(const rt::HttpRequest& req, Callback cb) override;
    void cancel(std::uint64_t id) override;
    void poll() override;
    int active() const override { return int(running_.size()); }

    // An answer from the page (ihw_http_done).
    void finished(int id, rt::HttpResponse response);
    static FetchHttpClient* current();
    // Called when an answer was queued, so the loop can run a turn.
    rt::Function<void()> onAnswer;

  private:
    struct Done {
        std::uint64_t id;
        Callback cb;
        rt::HttpResponse response;
    };
    std::uint64_t nextId_ = 1;
    std::map<std::uint64_t, Callback> running_;
    std::vector<Done> done_;  // in arrival order; a few at a time
};

}  // namespace platform::web
