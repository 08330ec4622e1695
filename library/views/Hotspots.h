#pragma once
// Navigation hotspots: a cursor-only clip (Symbol50_144 or _124141copy_235) named after the
// label it leads to, whose hit shape is the outline of the object it stands on.
#include <string>
#include <vector>

#include "rt/Display.h"
#include "rt/Library.h"

namespace library::views {

using Outline = std::vector<rt::Point>;

// A rectangle as an outline.
Outline rectOutline(double x, double y, double w, double h);

// A shape that is hit only inside its outline (even-odd rule) and draws that outline.
class OutlineShape : public rt::Shape {
  public:
    // Plain hotspots draw nothing (the object they stand on is painted beneath); cursor-only
    // ways (side arrows, ways back) draw themselves as arrows or a labelled strip.
    enum class Look { Object, Way };
    OutlineShape(Outline outline, std::string caption, Look look = Look::Object);
    bool hitSelf(rt::Point local) const override;
    std::vector<rt::Point> hitOutline() const override { return outline_; }
    const Outline& outline() const { return outline_; }

  private:
    Outline outline_;
    std::string caption_;
};

// Whether a point lies inside a polygon (even-odd rule).
bool insideOutline(const Outline& o, rt::Point p);

// A hotspot placed on frames first..last of its parent, outline in the parent's space.
rt::ChildPlacement hotspot(const std::string& name, const std::string& symbol, Outline outline,
                           const std::string& caption, int first = 1, int last = 1);

inline constexpr const char* kHotspot = "Symbol50_144";
inline constexpr const char* kHotspotStill = "_124141copy_235";

}  // namespace library::views
