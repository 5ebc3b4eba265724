// RectMask2D: clips the drawing and the hit testing of a subtree to the rectangle of its object.
#pragma once

#include "engine/core/component.hpp"

namespace engine::ui {

/// The scroll view's viewport carries one. Clipping is an axis-aligned screen rectangle (the
/// bounding box of the object's corners), intersected with the masks above; it applies on
/// screen-space canvases only.
class RectMask2D : public Component {};

}  // namespace engine::ui
