#pragma once
// The views whose hints and objects are painted in the view's own picture (library/art): one
// clip per view, "ViewArt_" + label, placed beneath the view's clips. It has no painter.
#include <string>
#include <vector>

namespace library::views {

struct ViewPicture {
    std::string view;
    double x, y, width;
};

const std::vector<ViewPicture>& viewPictures();
inline std::string viewArtSymbol(const std::string& view) { return "ViewArt_" + view; }

}  // namespace library::views
