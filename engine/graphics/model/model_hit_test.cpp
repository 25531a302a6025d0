// Ray tests of a model instance against its triangles, on the CPU copy of its vertices (the
// animated one when the instance has its own).
#include <algorithm>
#include <cmath>
#include <cstring>

#include "graphics/model/model_controller_base.h"
#include "graphics/vertex_buffer.h"
#include "platform/vertex_format.h"

namespace {

// Serves three checks: the shortest normal that still gets normalised, the smallest slope of the
// ray against a plane, and the slack around an edge's bounding box.
constexpr float kPlaneEpsilon = 0.0001f;
constexpr float kParallelEpsilon = 0.00001f;
constexpr float kNoHit = 100000.0f;

struct Positions {
    const uint8_t* bytes;
    size_t stride;
    // Copies the bytes instead of casting the pointer, because a vertex at an arbitrary stride
    // need not be aligned for Vec3. The position must be the first three floats of the vertex,
    // which CheckMesh demands of a model that is read.
    Vec3 operator[](size_t vertex) const {
        Vec3 p;
        std::memcpy(&p, bytes + vertex * stride, sizeof(Vec3));
        return p;
    }
};

// Barycentric test in the coordinate plane that drops the normal's largest component.
bool InsideTriangle(const Vec3& p, const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& n) {
    const float ax = std::fabs(n.x), ay = std::fabs(n.y), az = std::fabs(n.z);
    // Dropping the largest component keeps the projection from collapsing to a line. For n = (0,
    // 0, 1) both tests fail and x and y are kept.
    auto project = [&](const Vec3& v, float& s, float& t) {
        if (ax >= ay && ax >= az) {
            s = v.y, t = v.z;
        } else if (ay >= az) {
            s = v.x, t = v.z;
        } else {
            s = v.x, t = v.y;
        }
    };
    float ps, pt, as, at, bs, bt, cs, ct;
    project(p, ps, pt);
    project(a, as, at);
    project(b, bs, bt);
    project(c, cs, ct);
    const float e1s = bs - as, e1t = bt - at, e2s = cs - as, e2t = ct - at;
    const float det = e1s * e2t - e1t * e2s;
    // The corners project onto one line, so there is no area to divide by.
    if (det == 0.0f) return false;
    const float qs = ps - as, qt = pt - at;
    // With a = (0, 0), b = (4, 0), c = (0, 4) and p = (1, 2), det is 16, u is 4 / 16 = 0.25 and v
    // is 8 / 16 = 0.5; the sum 0.75 puts p inside. Points on the border count as inside.
    const float u = (qs * e2t - qt * e2s) / det;
    const float v = (e1s * qt - e1t * qs) / det;
    return u >= 0.0f && u <= 1.0f && v >= 0.0f && u + v <= 1.0f;
}

bool HitsTriangle(const Ray& ray, const Vec3& a, const Vec3& b, const Vec3& c) {
    Vec3 n = Cross(b - a, c - a);
    float d = -Dot(n, a);
    const float length = n.Length();
    // n and d are scaled together, so they still describe the same plane. A shorter normal is left
    // alone to avoid dividing by almost zero; with a unit direction the slope test below then
    // rejects the triangle.
    if (length >= kPlaneEpsilon) {
        n *= 1.0f / length;
        d /= length;
    }
    const float m = Dot(n, ray.direction);
    if (std::fabs(m) < kPlaneEpsilon) return false;
    // t counts lengths of ray.direction. For the plane z = 5 (d = -5), origin 0 and direction (0,
    // 0, 2), it is 5 / 2 = 2.5.
    const float t = -(Dot(n, ray.origin) + d) / m;
    if (t <= 0.0f) return false;
    return InsideTriangle(ray.origin + ray.direction * t, a, b, c, n);
}

// The ray's line against one edge in the x-y plane; the distance to the meeting point at z = 0.
bool EdgeDistance(const Ray& ray, const Vec3& p, const Vec3& q, float& distance) {
    const float ex = q.x - p.x, ey = q.y - p.y;
    const float dx = ray.direction.x, dy = ray.direction.y;
    const float denominator = ex * dy - ey * dx;
    if (std::fabs(denominator) < kParallelEpsilon) return false;
    // Crossing both sides of p + e * r = origin + s * direction with the direction removes s and
    // leaves r, the position along the edge.
    const float r = ((ray.origin.x - p.x) * dy - (ray.origin.y - p.y) * dx) / denominator;
    const float x = p.x + ex * r, y = p.y + ey * r;
    // The box replaces a test of r against 0 and 1. An edge parallel to an axis has a box of no
    // width, so without the slack rounding alone could throw out a real crossing.
    if (x < std::min(p.x, q.x) - kPlaneEpsilon || x > std::max(p.x, q.x) + kPlaneEpsilon ||
        y < std::min(p.y, q.y) - kPlaneEpsilon || y > std::max(p.y, q.y) + kPlaneEpsilon) {
        return false;
    }
    distance = Vec3(x - ray.origin.x, y - ray.origin.y, 0.0f).Length();
    return true;
}

// Solves origin + t * direction = a + u * e1 + v * e2 by determinants, without a plane normal. The
// sign of det is not tested, so both faces count. With a = (0, 0, 5), b = (4, 0, 5), c = (0, 4,
// 5), origin (1, 1, 0) and direction (0, 0, 1), det is -16, u and v are 0.25 and the distance is
// -80 / -16 = 5.
bool TriangleDistance(const Ray& ray, const Vec3& a, const Vec3& b, const Vec3& c,
                      float& distance) {
    const Vec3 e1 = b - a, e2 = c - a;
    const Vec3 p = Cross(ray.direction, e2);
    const float det = Dot(e1, p);
    // The ray runs parallel to the triangle or the triangle has no area, so the division is
    // impossible; the closest crossing with one of the three edges is used instead.
    if (std::fabs(det) < kParallelEpsilon) {
        bool hit = false;
        const Vec3 corners[3] = {a, b, c};
        for (int i = 0; i < 3; ++i) {
            float edge = 0.0f;
            if (EdgeDistance(ray, corners[i], corners[(i + 1) % 3], edge) &&
                (!hit || edge < distance)) {
                distance = edge;
                hit = true;
            }
        }
        return hit;
    }
    const float inverse = 1.0f / det;
    const Vec3 s = ray.origin - a;
    const float u = Dot(s, p) * inverse;
    if (u < 0.0f || u > 1.0f) return false;
    const Vec3 q = Cross(s, e1);
    const float v = Dot(ray.direction, q) * inverse;
    if (v < 0.0f || u + v > 1.0f) return false;
    distance = Dot(e2, q) * inverse;
    return true;
}

}  // namespace

// Lends the positions to `test` for the duration of the call only: the pointer into the private
// copy is invalid after Unlock, so `test` must not keep it. No model or a failed lock counts as no
// hit.
template <class F>
bool cModelControllerBase::WithPositions(F&& test) const {
    const cModel* model = m_model.model;
    if (model == nullptr) return false;
    const size_t stride = platform::VertexSize(model->vertexFormat);
    if (m_privateVertices == nullptr) return test(Positions{model->vertexData.data(), stride});
    const void* locked = m_privateVertices->LockForReading(0, 0);
    if (locked == nullptr) return false;
    // The result is stored first so that the buffer is unlocked before returning.
    const bool result = test(Positions{static_cast<const uint8_t*>(locked), stride});
    m_privateVertices->Unlock();
    return result;
}

// Positions are used untransformed, so the ray must be given in the model's own space. The first
// triangle hit ends the search.
bool cModelControllerBase::HitTest(const Ray& ray) const {
    return WithPositions([&](const Positions& positions) {
        const std::vector<uint16_t>& indices = m_model.model->indices;
        // Written as i + 2 < size so that an empty list does not wrap below zero and one or two
        // leftover indices are skipped.
        for (size_t i = 0; i + 2 < indices.size(); i += 3) {
            if (HitsTriangle(ray, positions[indices[i]], positions[indices[i + 1]],
                             positions[indices[i + 2]])) {
                return true;
            }
        }
        return false;
    });
}

bool cModelControllerBase::Intersect(const Ray& ray, Vec3& point) const {
    float nearest = kNoHit;
    const bool hit = WithPositions([&](const Positions& positions) {
        const std::vector<uint16_t>& indices = m_model.model->indices;
        bool any = false;
        for (size_t i = 0; i + 2 < indices.size(); i += 3) {
            float distance = 0.0f;
            if (TriangleDistance(ray, positions[indices[i]], positions[indices[i + 1]],
                                 positions[indices[i + 2]], distance) &&
                distance < nearest) {
                nearest = distance;
                any = true;
            }
        }
        return any;
    });
    Vec3 direction = ray.direction;
    direction.Normalize();
    point = ray.origin + direction * nearest;
    return hit;
}
