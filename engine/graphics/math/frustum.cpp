/*
 * Builds the view-volume planes by adding and subtracting matrix columns.
 */
#include "graphics/math/frustum.h"

namespace {

Plane Column(const Matrix& m, int column) {
    return {m.m[0][column], m.m[1][column], m.m[2][column], m.m[3][column]};
}

Plane Sum(const Plane& p, const Plane& q) {
    return {p.a + q.a, p.b + q.b, p.c + q.c, p.d + q.d};
}

Plane Difference(const Plane& p, const Plane& q) {
    return {p.a - q.a, p.b - q.b, p.c - q.c, p.d - q.d};
}

}  // namespace

// A row vector times column 0 gives clip x, and times column 3 gives w. Inside, x >= -w, so c4 +
// c1 is the left plane; depth starts at 0, so c3 alone is the near one.
void Frustum::FromMatrix(const Matrix& m) {
    const Plane c1 = Column(m, 0);
    const Plane c2 = Column(m, 1);
    const Plane c3 = Column(m, 2);
    const Plane c4 = Column(m, 3);
    planes[kLeft] = Sum(c4, c1);
    planes[kRight] = Difference(c4, c1);
    planes[kTop] = Difference(c4, c2);
    planes[kBottom] = Sum(c4, c2);
    planes[kFar] = Difference(c4, c3);
    planes[kNear] = c3;
}
