#pragma once
// The size record shared by the bridge families: width and height as the extension takes them.
#include <optional>
#include <string>

#include "ane/ad/BridgeValues.h"
#include "rt/Json.h"

namespace ane {

template <class Self>
struct BridgeSize {
    int width = 320;
    int height = 50;

    BridgeSize(int w = 320, int h = 50) : width(w), height(h) {}

    // From loose values (a fraction is cut, a value that is not a number becomes 0).
    static Self fromValues(const rt::Json& w, const rt::Json& h) {
        return Self(dimensionFromValue(w), dimensionFromValue(h));
    }
    // From a "W_H" level text ("728_90"); a missing or unreadable piece gives 0.
    static Self fromLevel(const std::string& level) {
        int w = 0, h = 0;
        dimensionsFromLevel(level, w, h);
        return Self(w, h);
    }

    // False for a missing record; otherwise true when width and height both match.
    bool equals(const Self* other) const { return other && other->width == width && other->height == height; }
    bool equals(const std::optional<Self>& other) const { return other && equals(&*other); }

    rt::Json toJson() const { return rt::Json{{"width", width}, {"height", height}}; }
};

}  // namespace ane
