// 4x4 float matrix in the row-vector convention: a point is a row multiplied from the left
// (p' = p x M), the translation is the fourth row and rotations are left-handed. The 64-byte
// row-major layout is what the device's transform calls and the model files expect.
#pragma once

#include <type_traits>

#include "graphics/math/vec3.h"

struct Quaternion;

struct Matrix {
    union {
        struct {
            float _11, _12, _13, _14;
            float _21, _22, _23, _24;
            float _31, _32, _33, _34;
            float _41, _42, _43, _44;
        };
        float m[4][4];
    };

    // Rows 0..3 as vectors (the first three components of the row).
    Vec3 Row(int row) const { return {m[row][0], m[row][1], m[row][2]}; }
    void SetRow(int row, const Vec3& v);
    Vec3 Translation() const { return Row(3); }

    // The rotation of the upper 3x3 part as a quaternion.
    void GetRotation(Quaternion& q) const;
    // The whole matrix becomes the rotation of q (no translation).
    void SetRotation(const Quaternion& q);
};

static_assert(sizeof(Matrix) == 64 && std::is_trivially_copyable_v<Matrix>);

inline constexpr Matrix kIdentityMatrix = {{{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}}};

// a x b: apply a first, then b.
Matrix operator*(const Matrix& a, const Matrix& b);
bool operator==(const Matrix& a, const Matrix& b);

// The operations below write their first matrix argument in place.
Matrix& CopyMatrix(Matrix& dst, const Matrix& src);
void MakeTranslationMatrix(Matrix& m, const Vec3& t);
void MakeScaleTranslationMatrix(Matrix& m, const Vec3& t, const Vec3& s);
void MakeRotationZMatrix(Matrix& m, float angle);
void RotateZ(Matrix& m, float angle);
void RotateAboutAxis(Matrix& m, const Vec3& axis, float angle);
void MultiplyRotationAboutAxis(Matrix& m, const Vec3& axis, float angle);
void MultiplyMatrix(Matrix& m, const Matrix& b);
// out = a x b; out may be a or b.
Matrix& MultiplyMatrices(const Matrix& a, Matrix& out, const Matrix& b);
// A singular matrix is left as it was; the result says whether it was inverted.
bool InvertMatrix(Matrix& m);
void TransposeMatrix(Matrix& m);
// p (w = 1) times m, without the division by w: right for affine matrices.
void TransformPoint(Vec3& out, const Vec3& p, const Matrix& m);

// Keeps the position (fourth row) of m and turns its z axis towards the target; a target at
// the position itself leaves the rotation identity.
void LookAt(Matrix& m, const Vec3& target);
