// Geometry shared by layout, drawing and hit testing: local matrices, corners, screen-to-local.
#pragma once

#include <array>
#include <optional>

#include "engine/core/math.hpp"
#include "engine/ui/rect.hpp"

namespace engine {
class Transform;
}

namespace engine::ui {

/// T(position) * R(rotation) * S(scale), the Transform's own composition.
Mat4 LocalMatrix(const Vec3& position, const Quat& rotation, const Vec3& scale);

/// A node's local matrix with its x and y taken from the interface layout when it carries a
/// RectTransform (so a parent resized since the last layout pass is already accounted for).
Mat4 LayoutLocalMatrix(const Transform& t);
/// Product of LayoutLocalMatrix from the root down to t.
Mat4 LayoutLocalToWorld(const Transform& t);

/// A node's layout space expressed in an ancestor's: the product of LayoutLocalMatrix from just
/// below the ancestor down to node; none when `ancestor` is not above node. Needs no inverse, so a
/// zero scale above the ancestor does no harm.
std::optional<Mat4> LayoutMatrixRelativeTo(const Transform& node, const Transform& ancestor);

/// Bottom-left, top-left, top-right, bottom-right of a local rectangle, through a matrix.
std::array<Vec3, 4> Corners(const Mat4& world, const Rect& local);

/// Where the line through a screen point along +z meets the plane of a node, in its local space;
/// none when the plane is edge-on to the screen.
std::optional<Vec2> ScreenToLocal(const Mat4& world, Vec2 screenPoint);

/// The screen-axis bounding box of corners as x, y, width, height.
Vec4 BoundingBox(const std::array<Vec3, 4>& corners);
/// Intersection of two x, y, width, height boxes (a zero-sized box when they do not meet).
Vec4 Intersect(const Vec4& a, const Vec4& b);
bool Overlaps(const Vec4& a, const Vec4& b);
bool BoxContains(const Vec4& box, Vec2 p);

}  // namespace engine::ui
