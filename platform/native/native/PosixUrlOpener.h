#pragma once
// Opens an address with the desktop's opener (xdg-open), started directly with the address as
// its one argument: no shell ever sees the address.
#include <string>
#include <vector>

#include "rt/App.h"

namespace platform::native {

class PosixUrlOpener : public rt::UrlOpener {
  public:
    explicit PosixUrlOpener(std::string program = "xdg-open") : program_(std::move(program)) {}
    ~PosixUrlOpener() override;
    void open(const std::string& url) override;
    // Whether an address may be handed to the opener: a known scheme, no control characters.
    static bool acceptable(const std::string& url);

  private:
    void reap();
    std::string program_;
    std::vector<int> children_;
};

}  // namespace platform::native
