/*
 * Does the arithmetic that the matrix, quaternion and plane types rely on. Points are row vectors,
 * so in a product the left matrix acts first and translation sits in the fourth row. Results are
 * built in locals and returned or stored at the end, which lets callers pass the same object as
 * input and output. Unprojection chains the others: it multiplies, inverts, then transforms with
 * the division by w.
 */
#include "graphics/math/math_helpers.h"

#include <algorithm>
#include <cmath>
#include <ctime>

#include "core/random.h"

namespace {

// Below this 1 - cos(angle) the sine in the slerp weights loses its precision.
constexpr float kSlerpLinearThreshold = 0.0001f;

}  // namespace

Matrix MatrixMultiply(const Matrix& a, const Matrix& b) {
    Matrix out;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            out.m[row][column] = a.m[row][0] * b.m[0][column] + a.m[row][1] * b.m[1][column] +
                                 a.m[row][2] * b.m[2][column] + a.m[row][3] * b.m[3][column];
        }
    }
    return out;
}

Matrix MatrixTranspose(const Matrix& m) {
    Matrix out;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            out.m[row][column] = m.m[column][row];
        }
    }
    return out;
}

// The s values are minors of rows 0 and 1, the c values those of rows 2 and 3, and their paired
// products sum to the determinant. For a diagonal of 2, 4, 1, 1, s0 is 8 and c5 is 1, so det is 8
// and the first entry of the inverse is 4 / 8 = 0.5.
bool MatrixInverse(Matrix& out, const Matrix& m) {
    // Cofactor expansion through the 2x2 minors of the upper and the lower two rows.
    const auto& a = m.m;
    const float s0 = a[0][0] * a[1][1] - a[1][0] * a[0][1];
    const float s1 = a[0][0] * a[1][2] - a[1][0] * a[0][2];
    const float s2 = a[0][0] * a[1][3] - a[1][0] * a[0][3];
    const float s3 = a[0][1] * a[1][2] - a[1][1] * a[0][2];
    const float s4 = a[0][1] * a[1][3] - a[1][1] * a[0][3];
    const float s5 = a[0][2] * a[1][3] - a[1][2] * a[0][3];
    const float c5 = a[2][2] * a[3][3] - a[3][2] * a[2][3];
    const float c4 = a[2][1] * a[3][3] - a[3][1] * a[2][3];
    const float c3 = a[2][1] * a[3][2] - a[3][1] * a[2][2];
    const float c2 = a[2][0] * a[3][3] - a[3][0] * a[2][3];
    const float c1 = a[2][0] * a[3][2] - a[3][0] * a[2][2];
    const float c0 = a[2][0] * a[3][1] - a[3][0] * a[2][1];
    const float det = s0 * c5 - s1 * c4 + s2 * c3 + s3 * c2 - s4 * c1 + s5 * c0;
    // A tiny determinant can be non-zero and still have a reciprocal that overflows, hence the
    // third test.
    if (det == 0.0f || !std::isfinite(det) || !std::isfinite(1.0f / det)) {
        return false;
    }
    const float k = 1.0f / det;
    // The entries go into r because a still refers to m, which would be overwritten midway if out
    // is the same matrix.
    Matrix r;
    r.m[0][0] = (a[1][1] * c5 - a[1][2] * c4 + a[1][3] * c3) * k;
    r.m[0][1] = (-a[0][1] * c5 + a[0][2] * c4 - a[0][3] * c3) * k;
    r.m[0][2] = (a[3][1] * s5 - a[3][2] * s4 + a[3][3] * s3) * k;
    r.m[0][3] = (-a[2][1] * s5 + a[2][2] * s4 - a[2][3] * s3) * k;
    r.m[1][0] = (-a[1][0] * c5 + a[1][2] * c2 - a[1][3] * c1) * k;
    r.m[1][1] = (a[0][0] * c5 - a[0][2] * c2 + a[0][3] * c1) * k;
    r.m[1][2] = (-a[3][0] * s5 + a[3][2] * s2 - a[3][3] * s1) * k;
    r.m[1][3] = (a[2][0] * s5 - a[2][2] * s2 + a[2][3] * s1) * k;
    r.m[2][0] = (a[1][0] * c4 - a[1][1] * c2 + a[1][3] * c0) * k;
    r.m[2][1] = (-a[0][0] * c4 + a[0][1] * c2 - a[0][3] * c0) * k;
    r.m[2][2] = (a[3][0] * s4 - a[3][1] * s2 + a[3][3] * s0) * k;
    r.m[2][3] = (-a[2][0] * s4 + a[2][1] * s2 - a[2][3] * s0) * k;
    r.m[3][0] = (-a[1][0] * c3 + a[1][1] * c1 - a[1][2] * c0) * k;
    r.m[3][1] = (a[0][0] * c3 - a[0][1] * c1 + a[0][2] * c0) * k;
    r.m[3][2] = (-a[3][0] * s3 + a[3][1] * s1 - a[3][2] * s0) * k;
    r.m[3][3] = (a[2][0] * s3 - a[2][1] * s1 + a[2][2] * s0) * k;
    out = r;
    return true;
}

// The signs of the s terms suit row vectors: a quarter turn about z makes row 0 equal (0, 1, 0),
// so x is carried to y. Swapping them would turn the other way.
Matrix MatrixRotationAxis(const Vec3& axis, float angle) {
    const float length = axis.Length();
    if (length == 0.0f) {
        return kIdentityMatrix;
    }
    const float x = axis.x / length;
    const float y = axis.y / length;
    const float z = axis.z / length;
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    const float t = 1.0f - c;
    Matrix r = kIdentityMatrix;
    r.SetRow(0, {t * x * x + c, t * x * y + s * z, t * x * z - s * y});
    r.SetRow(1, {t * x * y - s * z, t * y * y + c, t * y * z + s * x});
    r.SetRow(2, {t * x * z + s * y, t * y * z - s * x, t * z * z + c});
    return r;
}

// The quaternion must have unit length, as it is not normalised here; otherwise the rows are not
// those of a pure rotation. With z = w = 0.7071, a quarter turn about z, row 0 comes to (0, 1, 0),
// matching MatrixRotationAxis.
Matrix MatrixRotationQuaternion(const Quaternion& q) {
    const float x = q.x;
    const float y = q.y;
    const float z = q.z;
    const float w = q.w;
    Matrix r = kIdentityMatrix;
    r.SetRow(0, {1 - 2 * (y * y + z * z), 2 * (x * y + z * w), 2 * (x * z - y * w)});
    r.SetRow(1, {2 * (x * y - z * w), 1 - 2 * (x * x + z * z), 2 * (y * z + x * w)});
    r.SetRow(2, {2 * (x * z + y * w), 2 * (y * z - x * w), 1 - 2 * (x * x + y * y)});
    return r;
}

Quaternion QuaternionRotationMatrix(const Matrix& m) {
    // Each branch divides by the largest of |w|, |x|, |y|, |z| (times four), never by 0:
    // the square roots below are at least 1 whenever their branch is taken.
    const float trace = m._11 + m._22 + m._33;
    // Here s is twice w, and a difference such as _23 - _32 equals 4xw, so multiplying by k = 1 /
    // (4w) leaves x.
    if (trace > 0.0f) {
        const float s = std::sqrt(trace + 1.0f);
        const float k = 0.5f / s;
        return {(m._23 - m._32) * k, (m._31 - m._13) * k, (m._12 - m._21) * k, s * 0.5f};
    }
    // With no positive trace, w may be near 0, so the largest diagonal entry picks the component
    // to divide by. A half turn about x has diagonal 1, -1, -1: s is 2, x is 1 and w is 0.
    if (m._11 >= m._22 && m._11 >= m._33) {
        const float s = std::sqrt(1.0f + m._11 - m._22 - m._33);
        const float k = 0.5f / s;
        return {s * 0.5f, (m._12 + m._21) * k, (m._13 + m._31) * k, (m._23 - m._32) * k};
    }
    if (m._22 >= m._33) {
        const float s = std::sqrt(1.0f + m._22 - m._11 - m._33);
        const float k = 0.5f / s;
        return {(m._12 + m._21) * k, s * 0.5f, (m._23 + m._32) * k, (m._31 - m._13) * k};
    }
    const float s = std::sqrt(1.0f + m._33 - m._11 - m._22);
    const float k = 0.5f / s;
    return {(m._13 + m._31) * k, (m._23 + m._32) * k, s * 0.5f, (m._12 - m._21) * k};
}

Quaternion QuaternionSlerp(const Quaternion& from, const Quaternion& to, float t) {
    float cosine = Dot(from, to);
    float sign = 1.0f;
    // A quaternion and its negation are the same rotation, so a negative cosine means the other
    // sign of `to` is nearer. The sign is applied to its weight at the end.
    if (cosine < 0.0f) {
        cosine = -cosine;
        sign = -1.0f;
    }
    float k0 = 1.0f - t;
    float k1 = t;
    // For unit inputs the threshold is an angle of about 0.014 radians. Closer than that the plain
    // weights stand, which also avoids 0 / 0 for equal inputs; the blend is not renormalised.
    if (1.0f - cosine > kSlerpLinearThreshold) {
        const float angle = std::acos(std::min(cosine, 1.0f));
        const float sine = std::sin(angle);
        k0 = std::sin((1.0f - t) * angle) / sine;
        k1 = std::sin(t * angle) / sine;
    }
    k1 *= sign;
    return {k0 * from.x + k1 * to.x, k0 * from.y + k1 * to.y, k0 * from.z + k1 * to.z,
            k0 * from.w + k1 * to.w};
}

// The bounds of each pair must differ, since their differences are divisors. With left 0 and right
// 800, _11 is 0.0025 and _41 is -1, so x = 0 maps to -1 and x = 800 to 1. Passing bottom larger
// than top flips y.
Matrix MatrixOrthoOffCenterLH(float left, float right, float bottom, float top, float nearZ,
                              float farZ) {
    Matrix r = kIdentityMatrix;
    r._11 = 2.0f / (right - left);
    r._22 = 2.0f / (top - bottom);
    r._33 = 1.0f / (farZ - nearZ);
    r._41 = (left + right) / (left - right);
    r._42 = (top + bottom) / (bottom - top);
    r._43 = nearZ / (nearZ - farZ);
    return r;
}

Vec4 Vec3Transform(const Vec3& p, const Matrix& m) {
    return {p.x * m._11 + p.y * m._21 + p.z * m._31 + m._41,
            p.x * m._12 + p.y * m._22 + p.z * m._32 + m._42,
            p.x * m._13 + p.y * m._23 + p.z * m._33 + m._43,
            p.x * m._14 + p.y * m._24 + p.z * m._34 + m._44};
}

// A negative w is divided like any other, so a point behind the viewer still yields a result.
bool Vec3TransformCoord(Vec3& out, const Vec3& p, const Matrix& m) {
    const Vec4 r = Vec3Transform(p, m);
    if (r.w == 0.0f) {
        return false;
    }
    out = {r.x / r.w, r.y / r.w, r.z / r.w};
    return true;
}

bool Vec3Unproject(Vec3& out, const Vec3& screen, const Viewport& viewport,
                   const Matrix& projection, const Matrix& view, const Matrix& world) {
    const float depthRange = viewport.maxZ - viewport.minZ;
    if (viewport.width == 0 || viewport.height == 0 || depthRange == 0.0f) {
        return false;
    }
    Matrix inverse;
    if (!MatrixInverse(inverse, world * view * projection)) {
        return false;
    }
    // Undoes the viewport mapping, with y flipped because pixels run downwards. In an 800 x 600
    // viewport at 0, 0, pixel (400, 300) becomes (0, 0) and pixel (0, 0) becomes (-1, 1).
    const Vec3 clip(
        (screen.x - static_cast<float>(viewport.x)) * 2.0f / static_cast<float>(viewport.width) -
            1.0f,
        1.0f - (screen.y - static_cast<float>(viewport.y)) * 2.0f /
                   static_cast<float>(viewport.height),
        (screen.z - viewport.minZ) / depthRange);
    // This can fail too, when the unprojected w is 0.
    return Vec3TransformCoord(out, clip, inverse);
}

// The last term is set so that p1 gives 0. For (0, 0, 5), (1, 0, 5) and (0, 1, 5) the plane is (0,
// 0, 1, -5). Only a cross product of exactly zero length counts as collinear.
Plane PlaneFromPoints(const Vec3& p1, const Vec3& p2, const Vec3& p3) {
    Vec3 normal = Cross(p2 - p1, p3 - p1);
    const float length = normal.Length();
    if (length == 0.0f) {
        return {};
    }
    normal = normal * (1.0f / length);
    return {normal.x, normal.y, normal.z, -Dot(normal, p1)};
}

// Two starts within the same second get the same seed.
void SeedRandom() {
    SeedRandom(static_cast<uint32_t>(std::time(nullptr)));
}

int Random() {
    return Rand();
}

float Random01() {
    return static_cast<float>(Random()) / static_cast<float>(kRandMax);
}

// b may be below a; the result then runs downwards from a.
float RandomFloat(float a, float b) {
    return a + Random01() * (b - a);
}

// A NaN in any argument gives false, as its comparisons fail.
bool InRange(const float& x, const float& lo, const float& hi) {
    return lo <= hi && lo <= x && x <= hi;
}
