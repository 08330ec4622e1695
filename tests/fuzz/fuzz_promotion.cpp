// The promotion list as the promotion server sends it: items made, logos requested, the bar laid out.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzRuntime.h"
#include "model/promotion/PromotionUtil_IOS.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzzsupport::FuzzRuntime* runtime = new fuzzsupport::FuzzRuntime();
    static int runs = 0;
    if (++runs % 500 == 0) runtime->restart();
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::string url = model::PromotionUtil_IOS::listAddress();
    runtime->host().scriptedHttp().respondText(url, text);
    auto bar = std::make_shared<model::PromotionUtil_IOS>();
    bar->initialize();
    runtime->host().advance(250);
    bar->show_topCenter();
    bar->show_bottomCenter();
    bar->hide();
    runtime->host().scriptedHttp().forget(url);
    return 0;
}
