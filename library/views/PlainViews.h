#pragma once
// The views whose hints and objects are painted in the view's own picture (library/art): one
// clip per view, "PlainView_" + label, placed beneath the view's clips. It has no painter.
#include <string>
#include <vector>

namespace library::views {

struct PlainView {
    const char* view;  // frame label (constant rows, as the other view tables)
    double x, y, width;
};

const std::vector<PlainView>& plainViews();
inline std::string plainViewSymbol(const std::string& view) { return "PlainView_" + view; }

}  // namespace library::views
