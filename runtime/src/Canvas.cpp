/*
 * Forwards colour and gradient fills and strokes to the overloads that take a Paint.
 */
#include "rt/Canvas.h"

namespace rt {

void Canvas::setFill(const Color& c) { setFill(Paint(c)); }
void Canvas::setFill(const Gradient& g) { setFill(Paint(g)); }
void Canvas::setStroke(const Color& c) { setStroke(Paint(c)); }
void Canvas::setStroke(const Gradient& g) { setStroke(Paint(g)); }

}  // namespace rt
