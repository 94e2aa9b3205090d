#pragma once

// Points and triangles of the plane, for the icons: in float for the window icon, whose pixels
// were decided with it, and in double for the desktop's.
namespace dorvanel::assets {

template <typename Real>
struct PointOf {
    Real x;
    Real y;
};

// Twice the signed area of abc: positive when c lies to the left of a -> b.
template <typename Real>
[[nodiscard]] Real cross(PointOf<Real> a, PointOf<Real> b, PointOf<Real> c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

template <typename Real>
[[nodiscard]] bool inside(PointOf<Real> p, PointOf<Real> a, PointOf<Real> b, PointOf<Real> c) {
    const Real ab = cross(a, b, p), bc = cross(b, c, p), ca = cross(c, a, p);
    return (ab >= 0 && bc >= 0 && ca >= 0) || (ab <= 0 && bc <= 0 && ca <= 0);
}

} // namespace dorvanel::assets
