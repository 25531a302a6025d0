/*
 * Provides the in-place matrix operations, mostly by handing the work to the math helpers and
 * storing the result. Multiplying on the right adds a step after those already in the matrix.
 */
#include "graphics/math/matrix.h"

#include <cmath>

#include "graphics/math/math_helpers.h"

// The fourth column is left as it was, so callers start from the identity.
void Matrix::SetRow(int row, const Vec3& v) {
    m[row][0] = v.x;
    m[row][1] = v.y;
    m[row][2] = v.z;
}

void Matrix::GetRotation(Quaternion& q) const {
    q = QuaternionRotationMatrix(*this);
}

// Replaces the whole matrix, so any translation is lost.
void Matrix::SetRotation(const Quaternion& q) {
    *this = MatrixRotationQuaternion(q);
}

Matrix operator*(const Matrix& a, const Matrix& b) {
    return MatrixMultiply(a, b);
}

bool operator==(const Matrix& a, const Matrix& b) {
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            if (a.m[row][column] != b.m[row][column]) {
                return false;
            }
        }
    }
    return true;
}

Matrix& CopyMatrix(Matrix& dst, const Matrix& src) {
    dst = src;
    return dst;
}

void MakeTranslationMatrix(Matrix& m, const Vec3& t) {
    m = kIdentityMatrix;
    m.SetRow(3, t);
}

// Scale acts before translation: x = 1 with scale 2 and translation 5 gives 7.
void MakeScaleTranslationMatrix(Matrix& m, const Vec3& t, const Vec3& s) {
    MakeTranslationMatrix(m, t);
    m._11 = s.x;
    m._22 = s.y;
    m._33 = s.z;
}

void MakeRotationZMatrix(Matrix& m, float angle) {
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    m = kIdentityMatrix;
    m._11 = c;
    m._12 = s;
    m._21 = -s;
    m._22 = c;
}

// The turn comes after m, so m's translation is turned about the origin as well.
void RotateZ(Matrix& m, float angle) {
    Matrix rotation;
    MakeRotationZMatrix(rotation, angle);
    m = m * rotation;
}

// Overwrites m, unlike MultiplyRotationAboutAxis, which keeps its contents.
void RotateAboutAxis(Matrix& m, const Vec3& axis, float angle) {
    m = MatrixRotationAxis(axis, angle);
}

void MultiplyRotationAboutAxis(Matrix& m, const Vec3& axis, float angle) {
    m = m * MatrixRotationAxis(axis, angle);
}

void MultiplyMatrix(Matrix& m, const Matrix& b) {
    m = m * b;
}

Matrix& MultiplyMatrices(const Matrix& a, Matrix& out, const Matrix& b) {
    out = a * b;
    return out;
}

bool InvertMatrix(Matrix& m) {
    return MatrixInverse(m, m);
}

void TransposeMatrix(Matrix& m) {
    m = MatrixTranspose(m);
}

// Drops w without dividing, so it suits matrices without projection.
void TransformPoint(Vec3& out, const Vec3& p, const Matrix& m) {
    const Vec4 result = Vec3Transform(p, m);
    out = {result.x, result.y, result.z};
}

// Keeps only the position; earlier rotation and scale are discarded. From the origin towards +x,
// the axis is y and the angle a quarter turn.
void LookAt(Matrix& m, const Vec3& target) {
    const Vec3 position = m.Translation();
    const Vec3 forward(0.0f, 0.0f, 1.0f);
    m = kIdentityMatrix;
    Vec3 dir = target - position;
    dir.Normalize();
    const float angle = forward.AngleTo(dir);
    // The rotation that carries the z axis onto dir turns about forward x dir.
    Vec3 axis = Cross(forward, dir);
    // When dir lies along the z axis the cross product vanishes. Any perpendicular axis then
    // serves, and y gives the half turn needed for -z.
    if (axis.Length() == 0.0f) {
        axis = Vec3(0.0f, 1.0f, 0.0f);
    }
    MultiplyRotationAboutAxis(m, axis, angle);
    // Restored last, because the multiplication would have rotated it.
    m.SetRow(3, position);
}
