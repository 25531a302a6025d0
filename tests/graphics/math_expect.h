// Near-equality checks for the math records, reporting which component differs.
#pragma once

#include <gtest/gtest.h>

#include "graphics/math/matrix.h"
#include "graphics/math/plane.h"
#include "graphics/math/quaternion.h"
#include "graphics/math/vec3.h"

// The tolerance is absolute. Near 1800 neighbouring floats are about 1.2e-4 apart, so checks on
// large coordinates need to pass a wider one.
constexpr float kMathTolerance = 1e-5f;

inline void ExpectVecNear(const Vec3& actual, const Vec3& expected,
                          float tolerance = kMathTolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Coefficients are compared as they stand, so the same plane scaled by two counts as different.
inline void ExpectPlaneNear(const Plane& actual, const Plane& expected,
                            float tolerance = kMathTolerance) {
    EXPECT_NEAR(actual.a, expected.a, tolerance);
    EXPECT_NEAR(actual.b, expected.b, tolerance);
    EXPECT_NEAR(actual.c, expected.c, tolerance);
    EXPECT_NEAR(actual.d, expected.d, tolerance);
}

// Signs matter: q and -q describe the same rotation but do not compare as near.
inline void ExpectQuaternionNear(const Quaternion& actual, const Quaternion& expected,
                                 float tolerance = kMathTolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
    EXPECT_NEAR(actual.w, expected.w, tolerance);
}

inline void ExpectMatrixNear(const Matrix& actual, const Matrix& expected,
                             float tolerance = kMathTolerance) {
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            EXPECT_NEAR(actual.m[row][column], expected.m[row][column], tolerance)
                << "row " << row << " column " << column;
        }
    }
}

// A matrix from its sixteen values, row by row.
inline Matrix MatrixOf(std::initializer_list<float> values) {
    // Starting from the identity means a shorter list leaves the remaining entries at their
    // identity values. The list must not exceed sixteen values, since a seventeenth would index
    // row 4.
    Matrix m = kIdentityMatrix;
    int i = 0;
    for (float value : values) {
        // Value 12, counting from zero, lands in row 3, column 0, where a translation's x is kept.
        m.m[i / 4][i % 4] = value;
        ++i;
    }
    return m;
}
