#pragma once
// The pictures that belong to a view itself (hints written on walls, the item close-ups): one
// symbol per view, "ViewArt_" + label, placed beneath the view's clips.
#include <string>
#include <vector>

namespace library::views {

struct ViewPicture {
    std::string view;
    std::string text;
    double x, y, width;
};

const std::vector<ViewPicture>& viewPictures();
inline std::string viewArtSymbol(const std::string& view) { return "ViewArt_" + view; }

}  // namespace library::views
