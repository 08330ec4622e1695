#pragma once
// The views whose hints and objects are painted in the view's own picture (library/art): one
// clip per view, "PlainView_" + label, placed beneath the view's clips. It has no painter.
#include <string>

#include "library/kit/RowNumber.h"

namespace library::views {

struct PlainView {
    const char* view;  // frame label (constant rows, as the other view tables)
    kit::RowNumber x, y, width;
};

// The rows, in order (a constant array).
struct PlainViewRows {
    const PlainView* first;
    const PlainView* past;
    const PlainView* begin() const { return first; }
    const PlainView* end() const { return past; }
};
PlainViewRows plainViews();
inline std::string plainViewSymbol(const std::string& view) { return "PlainView_" + view; }

}  // namespace library::views
