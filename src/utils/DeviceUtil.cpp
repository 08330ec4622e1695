/*
 * Works out the platform from the start of the version text and the Apple model from the words of
 * the operating-system text. The model tests go through modelId, which gives "" for text of
 * another form; getDevice then answers UNKNOWN and isLowAppleProduct answers true. The device
 * texts are read anew on each call, and only the list of ids is kept.
 */
#include "utils/DeviceUtil.h"

#include <iterator>

#include "rt/Device.h"

namespace utils {
namespace {

bool beginsWith(const std::string& s, const std::string& prefix) { return s.compare(0, prefix.size(), prefix) == 0; }

// The model id when the text begins with the words "iPhone OS"; "" otherwise.
std::string modelId() {
    auto w = DeviceUtil::osWords();
    if (w.size() < 2 || w[0] != "iPhone" || w[1] != "OS") return "";
    // "iPhone OS 7.0.4 iPad3,4" splits into four words, so the model is w[3], "iPad3,4"; with
    // three words or fewer there is none.
    return w.size() > 3 ? w[3] : "";
}

// The one character after the family name read as a number; -1 when it is no digit.
int generation(const std::string& model, const std::string& family) {
    if (model.size() <= family.size()) return -1;
    char c = model[family.size()];
    return c >= '0' && c <= '9' ? c - '0' : -1;
}

}  // namespace

const std::vector<std::string>& DeviceUtil::devices() {
    // The order matters because getDevice takes the first id found in the model: "iPhone1,1" must
    // precede "iPhone1", and plain "iPhone" must follow them all.
    static const char* const kIds[] = {IPHONE_1G,   IPHONE_3G, IPHONE_3GS, IPHONE_4, IPHONE_4S,
                                       IPHONE_5PLUS, TOUCH_1G,  TOUCH_2G,   TOUCH_3G, TOUCH_4G,
                                       TOUCH_5PLUS, IPAD_1,    IPAD_2,     IPAD_3,   IPAD_4PLUS};
    static const std::vector<std::string> list(std::begin(kIds), std::end(kIds));
    return list;
}

std::vector<std::string> DeviceUtil::osWords() {
    std::vector<std::string> words;
    const std::string& os = rt::device().os;
    std::size_t start = 0;
    // Two blanks in a row give an empty word, and an empty text gives one empty word, so the list
    // is never empty.
    for (;;) {
        auto blank = os.find(' ', start);
        words.push_back(os.substr(start, blank == std::string::npos ? std::string::npos : blank - start));
        if (blank == std::string::npos) break;
        start = blank + 1;
    }
    return words;
}

bool DeviceUtil::isIOS() { return beginsWith(rt::device().version, "IOS"); }
bool DeviceUtil::isAndroid() { return beginsWith(rt::device().version, "AND"); }
bool DeviceUtil::isMac() { return beginsWith(rt::device().version, "MAC"); }

bool DeviceUtil::isIpad() { return beginsWith(modelId(), "iPad"); }

bool DeviceUtil::isLowAppleProduct() {
    std::string model = modelId();
    // Written as a negation so that -1, no readable digit, counts as weak: "iPad3,4" gives 3 and
    // is not weak, "iPad2,1" gives 2 and is.
    if (beginsWith(model, "iPad")) return !(generation(model, "iPad") >= 3);
    if (beginsWith(model, "iPhone")) return !(generation(model, "iPhone") >= 4);
    if (beginsWith(model, "iPod")) return !(generation(model, "iPod") >= 5);
    return true;
}

std::string DeviceUtil::getDevice() {
    std::string model = modelId();
    if (model.empty()) return UNKNOWN;
    for (const auto& id : devices())
        if (model.find(id) != std::string::npos) return id;
    return UNKNOWN;
}

}  // namespace utils
