#pragma once
// HTTP GET through libcurl's multi interface, advanced by poll() once per loop turn on the
// loop's own thread. Callbacks run only from poll(), never from get().
#include <memory>

#include "rt/Http.h"

namespace platform::native {

class CurlHttpClient : public rt::HttpClient {
  public:
    CurlHttpClient();
    ~CurlHttpClient() override;
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    std::uint64_t get(const rt::HttpRequest& req, Callback cb) override;
    void cancel(std::uint64_t id) override;
    void poll() override;
    int active() const override;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform::native
