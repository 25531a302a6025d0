// The matrix, quaternion and projection operations behind the math records, in the
// row-vector, left-handed convention with depth 0..1, and the program's random numbers.
// All are pure functions of their arguments except the random numbers.
#pragma once

#include "graphics/math/matrix.h"
#include "graphics/math/plane.h"
#include "graphics/math/quaternion.h"
#include "graphics/math/vec3.h"
#include "graphics/math/viewport.h"

// A transformed point before the division by w.
struct Vec4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;
};

Matrix MatrixMultiply(const Matrix& a, const Matrix& b);
Matrix MatrixTranspose(const Matrix& m);
// Writes the inverse into out and returns true; a singular (or non-finite) matrix returns
// false and leaves out untouched. out may be m.
bool MatrixInverse(Matrix& out, const Matrix& m);
// Rotation by angle radians about the axis (normalised here); a zero axis gives the identity.
Matrix MatrixRotationAxis(const Vec3& axis, float angle);
Matrix MatrixRotationQuaternion(const Quaternion& q);
// The quaternion of the rotation in m's upper 3x3 part (meant for orthonormal rows).
Quaternion QuaternionRotationMatrix(const Matrix& m);
// Shorter-arc spherical interpolation; nearly equal rotations interpolate linearly.
Quaternion QuaternionSlerp(const Quaternion& from, const Quaternion& to, float t);
// Orthographic projection of the box [left, right] x [bottom, top] x [nearZ, farZ] onto
// x, y in -1..1 and z in 0..1.
Matrix MatrixOrthoOffCenterLH(float left, float right, float bottom, float top, float nearZ,
                              float farZ);

// (p, 1) x m.
Vec4 Vec3Transform(const Vec3& p, const Matrix& m);
// (p, 1) x m divided by w; false (and out untouched) when w is 0.
bool Vec3TransformCoord(Vec3& out, const Vec3& p, const Matrix& m);
// Turns a viewport position (pixels, y down, z in the viewport's depth range) back into the
// space of `world`. False, with out untouched, for an empty viewport or a singular
// world x view x projection.
bool Vec3Unproject(Vec3& out, const Vec3& screen, const Viewport& viewport,
                   const Matrix& projection, const Matrix& view, const Matrix& world);
// Plane through three points, its normal (p2 - p1) x (p3 - p1) normalised; collinear points
// give the all-zero plane.
Plane PlaneFromPoints(const Vec3& p1, const Vec3& p2, const Vec3& p3);

// Seeds the generator with the current time in seconds; called once at start-up.
void SeedRandom();
// 0..32767.
int Random();
// 0..1, both ends included.
float Random01();
float RandomFloat(float a, float b);
// lo <= x <= hi, and false for an empty range (lo > hi).
bool InRange(const float& x, const float& lo, const float& hi);
