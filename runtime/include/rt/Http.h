#pragma once
// HTTP GET for text and images. The backend (libcurl multi, browser fetch, or a test double) is
// polled once per loop turn; completions arrive as events in a later turn, never re-entrantly.
#include <cstdint>
#include "rt/Function.h"
#include <memory>
#include <string>

#include "rt/Canvas.h"
#include "rt/Events.h"

namespace rt {

struct HttpResponse {
    enum class Outcome { Ok, IoError, SecurityError } outcome = Outcome::IoError;
    int status = 0;        // HTTP status (0 when no answer arrived)
    std::string body;      // the answer's bytes
    std::string error;     // readable reason for a failure
};

struct HttpRequest {
    std::string url;
    // "GET", or "POST" with body sent as a form (application/x-www-form-urlencoded).
    std::string method = "GET";
    std::string body;
    std::size_t maxBytes = 1 << 20;  // larger answers fail as IoError
    double stallTimeoutMs = 60000;   // no byte for this long: IoError
    double totalTimeoutMs = 120000;  // not finished after this long (a trickle): IoError
    double connectTimeoutMs = 15000;
};

class HttpClient {
  public:
    virtual ~HttpClient() = default;
    using Callback = rt::Function<void(const HttpResponse&)>;
    // Starts the request (a GET, or a POST of a form). Only http and https addresses are
    // fetched (others fail as SecurityError);
    // redirects are followed only to http or https. The callback runs from poll().
    virtual std::uint64_t get(const HttpRequest& req, Callback cb) = 0;
    virtual void cancel(std::uint64_t id) = 0;
    // Advances transfers and runs the callbacks of finished ones.
    virtual void poll() = 0;
    virtual int active() const = 0;
};

// How long an answer of either loader may send nothing before it fails as an IoError. A build
// setting (the shell applies it at start); 60 s unless set.
void setHttpStallTimeoutMs(double ms);
double httpStallTimeoutMs();
// How long one download of either loader may take in all, however steadily bytes arrive. A
// build setting too; 120 s unless set.
void setHttpTotalTimeoutMs(double ms);
double httpTotalTimeoutMs();

// Text loader: ev::Complete with data() filled, or ev::IoError / ev::SecurityError with text.
// A status outside 200..299 is an IoError. The loader must be kept alive until it finishes;
// a destroyed loader sends nothing.
class UrlLoader : public EventDispatcher, public std::enable_shared_from_this<UrlLoader> {
  public:
    static std::shared_ptr<UrlLoader> create();
    ~UrlLoader() override;
    void load(const std::string& url);
    void close();
    const std::string& data() const { return data_; }
    const std::string& url() const { return url_; }
    static constexpr std::size_t kMaxText = 1 << 20;

  private:
    UrlLoader() = default;
    std::string url_, data_;
    std::uint64_t req_ = 0;
};

// Image loader: like UrlLoader, but the answer is decoded (PNG or JPEG) into image(); an answer
// that is no picture is an IoError.
class ImageLoader : public EventDispatcher, public std::enable_shared_from_this<ImageLoader> {
  public:
    static std::shared_ptr<ImageLoader> create();
    ~ImageLoader() override;
    void load(const std::string& url);
    void close();
    const std::shared_ptr<Image>& image() const { return image_; }
    static constexpr std::size_t kMaxImage = 4 << 20;

  private:
    ImageLoader() = default;
    std::shared_ptr<Image> image_;
    std::uint64_t req_ = 0;
};

}  // namespace rt
