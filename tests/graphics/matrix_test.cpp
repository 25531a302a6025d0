/*
 * Checks the matrix and vector transform routines against results worked out by hand, which fix
 * the row-vector convention: a point is multiplied from the left, so translation sits in the
 * fourth row and the left factor of a product acts first. Results in small whole numbers are
 * compared exactly, while those that pass through trigonometry or division go through the tolerant
 * helpers. Builders checked in the early tests supply inputs to the later ones, so a fault in a
 * builder can show up as several failures. The tests share no mutable state and can run in any
 * order.
 */
#include "graphics/math/matrix.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <numbers>

#include "graphics/math/math_helpers.h"
#include "math_expect.h"

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

TEST(Matrix, LayoutIsSixteenRowMajorFloats) {
    // The floats must be packed without padding, because callers pass &m._11 as a pointer to the
    // whole matrix.
    static_assert(sizeof(Matrix) == 64);
    const Matrix m = MatrixOf({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16});
    EXPECT_EQ(m._12, 2);
    EXPECT_EQ(m._21, 5);
    EXPECT_EQ(m._43, 15);
    EXPECT_EQ(m.Translation(), Vec3(13, 14, 15));
    // Row 4, column 3 is element (4 - 1) * 4 + (3 - 1) = 14 counted from _11.
    EXPECT_EQ(&m._11 + 14, &m._43);
}

TEST(Matrix, BuildersWriteTheKnownRows) {
    // Starting from nines shows that a builder writes all sixteen elements; one it skipped would
    // still hold 9.
    Matrix m = MatrixOf({9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9});
    MakeTranslationMatrix(m, {1, 2, 3});
    EXPECT_EQ(m, MatrixOf({1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 1, 2, 3, 1}));
    // The translation comes before the scale in the arguments, and it is stored unscaled: 1, 2, 3
    // rather than 4, 10, 18.
    MakeScaleTranslationMatrix(m, {1, 2, 3}, {4, 5, 6});
    EXPECT_EQ(m, MatrixOf({4, 0, 0, 0, 0, 5, 0, 0, 0, 0, 6, 0, 1, 2, 3, 1}));
    MakeRotationZMatrix(m, kPi / 6);
    // The angle is 30 degrees, so the cosine is sqrt(3) / 2 and the sine 0.5. The positive sine in
    // the first row turns x towards y.
    const float c = std::sqrt(3.0f) / 2;
    ExpectMatrixNear(m, MatrixOf({c, 0.5f, 0, 0, -0.5f, c, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}));
    Matrix copy;
    EXPECT_EQ(&CopyMatrix(copy, m), &copy);
    EXPECT_EQ(copy, m);
}

TEST(Matrix, ProductAppliesTheLeftMatrixFirst) {
    // As row vectors, the first matrix sends (x, y) to (x, 2x + y) and the second sends it to (x +
    // 3y, y). Taking (1, 0) through them in that order gives (1, 2) and then (7, 2), the first row
    // of the product; in the other order it ends at (1, 2).
    const Matrix shearXByY = MatrixOf({1, 2, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1});
    const Matrix shearYByX = MatrixOf({1, 0, 0, 0, 3, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1});
    EXPECT_EQ(shearXByY * shearYByX, MatrixOf({7, 2, 0, 0, 3, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}));
    EXPECT_EQ(shearYByX * shearXByY, MatrixOf({1, 2, 0, 0, 3, 7, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}));

    // Translate then scale moves the translation; scale then translate does not.
    Matrix translate;
    MakeTranslationMatrix(translate, {1, 2, 3});
    Matrix scale;
    MakeScaleTranslationMatrix(scale, {0, 0, 0}, {2, 3, 4});
    EXPECT_EQ(translate * scale, MatrixOf({2, 0, 0, 0, 0, 3, 0, 0, 0, 0, 4, 0, 2, 6, 12, 1}));
    Matrix out;
    // The output is the middle argument, between the left and right factors, and is also what the
    // call returns.
    EXPECT_EQ(&MultiplyMatrices(scale, out, translate), &out);
    EXPECT_EQ(out, MatrixOf({2, 0, 0, 0, 0, 3, 0, 0, 0, 0, 4, 0, 1, 2, 3, 1}));

    // The output may be one of the inputs.
    Matrix m = translate;
    // Every element of a result row needs all four old values of that row, so the old values must
    // be read before the output overwrites them.
    MultiplyMatrices(m, m, scale);
    EXPECT_EQ(m, translate * scale);
    m = translate;
    MultiplyMatrix(m, scale);
    EXPECT_EQ(m, translate * scale);
}

TEST(Matrix, FullProductWithProjectiveColumn) {
    const Matrix a = MatrixOf({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16});
    // The fourth column is 1, 0, 0, 1, so a product that assumed 0, 0, 0, 1 there would fail. The
    // first row is 1 * (1, 0, 0, 1) + 2 * (0, 2, 0, 0) + 3 * (0, 0, 3, 0) + 4 * (1, 1, 1, 1) = (5,
    // 8, 13, 5).
    const Matrix b = MatrixOf({1, 0, 0, 1, 0, 2, 0, 0, 0, 0, 3, 0, 1, 1, 1, 1});
    // Row i of a x b = a_i1 b_1 + a_i2 b_2 + a_i3 b_3 + a_i4 b_4.
    EXPECT_EQ(a * b, MatrixOf({5, 8, 13, 5, 13, 20, 29, 13, 21, 32, 45, 21, 29, 44, 61, 29}));
}

TEST(Matrix, TransposeSwapsRowsAndColumns) {
    Matrix m = MatrixOf({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16});
    TransposeMatrix(m);
    EXPECT_EQ(m, MatrixOf({1, 5, 9, 13, 2, 6, 10, 14, 3, 7, 11, 15, 4, 8, 12, 16}));
}

TEST(Matrix, InverseOfKnownMatrices) {
    struct Case {
        Matrix m;
        Matrix inverse;
    };
    // The row swap at the end has zeros at _33 and _44, so elimination that never exchanges rows
    // would divide by zero on it.
    const Case cases[] = {
        {kIdentityMatrix, kIdentityMatrix},
        {MatrixOf({1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 1, 2, 3, 1}),
         MatrixOf({1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, -1, -2, -3, 1})},
        {MatrixOf({2, 0, 0, 0, 0, 4, 0, 0, 0, 0, 8, 0, 0, 0, 0, 1}),
         MatrixOf({0.5f, 0, 0, 0, 0, 0.25f, 0, 0, 0, 0, 0.125f, 0, 0, 0, 0, 1})},
        // A rotation's inverse is its transpose.
        {MatrixOf({0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}),
         MatrixOf({0, -1, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1})},
        // [[1, 2], [3, 4]] inverts to [[-2, 1], [1.5, -0.5]].
        {MatrixOf({1, 2, 0, 0, 3, 4, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}),
         MatrixOf({-2, 1, 0, 0, 1.5f, -0.5f, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1})},
        // Scale 2 then move by (4, 6, 8): undo the move, then halve.
        {MatrixOf({2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 2, 0, 4, 6, 8, 1}),
         MatrixOf({0.5f, 0, 0, 0, 0, 0.5f, 0, 0, 0, 0, 0.5f, 0, -2, -3, -4, 1})},
        // Swapping the last two rows is its own inverse.
        {MatrixOf({1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 1, 0}),
         MatrixOf({1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 1, 0})},
    };
    for (const Case& c : cases) {
        Matrix m = c.m;
        ASSERT_TRUE(InvertMatrix(m));
        ExpectMatrixNear(m, c.inverse);
    }
}

TEST(Matrix, InverseTimesMatrixIsTheIdentity) {
    const Matrix dense = MatrixOf({4, 7, 2, 3, 0, 5, 0, 1, 1, 0, 3, 0, 2, 2, 2, 5});
    Matrix inverse;
    ASSERT_TRUE(MatrixInverse(inverse, dense));
    // Checking both orders catches an inverse that is right on one side only, with no need to
    // write its elements out.
    ExpectMatrixNear(dense * inverse, kIdentityMatrix);
    ExpectMatrixNear(inverse * dense, kIdentityMatrix);

    Matrix placement = MatrixRotationAxis({1, -2, 0.5f}, 0.7f);
    placement.SetRow(3, {-300, 12, 1800});
    inverse = placement;
    ASSERT_TRUE(InvertMatrix(inverse));
    // Terms as large as 1800 cancel in the fourth row, and neighbouring floats there are about
    // 0.0001 apart, hence the explicit tolerance.
    ExpectMatrixNear(placement * inverse, kIdentityMatrix, 1e-4f);
}

TEST(Matrix, SingularMatrixIsLeftAsItWas) {
    // The third matrix has a second row twice its first. The NaN one needs more than a test for a
    // zero determinant, since NaN does not compare equal to zero.
    const Matrix cases[] = {
        MatrixOf({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}),
        // A scale of zero: an object shrunk to nothing.
        MatrixOf({0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 5, 5, 5, 1}),
        MatrixOf({1, 2, 3, 4, 2, 4, 6, 8, 0, 0, 1, 0, 0, 0, 0, 1}),
        MatrixOf({NAN, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}),
    };
    for (const Matrix& singular : cases) {
        Matrix m = singular;
        EXPECT_FALSE(InvertMatrix(m));
        // Bytes are compared because NaN is unequal to itself, so comparing floats would fail even
        // on an untouched matrix.
        EXPECT_EQ(std::memcmp(&m, &singular, sizeof m), 0);
        Matrix out = kIdentityMatrix;
        EXPECT_FALSE(MatrixInverse(out, singular));
        EXPECT_EQ(out, kIdentityMatrix);
    }
}

TEST(Matrix, AxisRotationsOfKnownAngles) {
    struct Case {
        Vec3 axis;
        float angle;
        Matrix expected;
    };
    // The axis need not have unit length: (0, 0, 5) gives the same turn as (0, 0, 1). A third of a
    // turn about (1, 1, 1) carries x to y, y to z and z to x.
    const Case cases[] = {
        {{0, 0, 1}, kPi / 2, MatrixOf({0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1})},
        {{0, 0, 5}, kPi / 2, MatrixOf({0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1})},
        {{0, 1, 0}, kPi / 2, MatrixOf({0, 0, -1, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1})},
        {{1, 0, 0}, kPi / 2, MatrixOf({1, 0, 0, 0, 0, 0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1})},
        {{0, 1, 0}, kPi, MatrixOf({-1, 0, 0, 0, 0, 1, 0, 0, 0, 0, -1, 0, 0, 0, 0, 1})},
        {{1, 1, 1}, 2 * kPi / 3, MatrixOf({0, 1, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 1})},
        // No axis, no rotation (rather than a scaling by cos(angle)).
        {{0, 0, 0}, 1.0f, kIdentityMatrix},
    };
    for (const Case& c : cases) {
        Matrix m = MatrixOf({9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9});
        RotateAboutAxis(m, c.axis, c.angle);
        ExpectMatrixNear(m, c.expected);
    }
}

TEST(Matrix, ZRotationsAgreeAndTurnTheTranslationToo) {
    for (float angle : {0.3f, -1.2f, 2.5f}) {
        Matrix z;
        MakeRotationZMatrix(z, angle);
        Matrix axis;
        RotateAboutAxis(axis, {0, 0, 1}, angle);
        ExpectMatrixNear(axis, z);
    }
    Matrix m;
    MakeTranslationMatrix(m, {1, 0, 0});
    // The rotation is multiplied on the right, so it also turns the position, here from (1, 0, 0)
    // to (0, 1, 0). About y the same position goes to (0, 0, -1).
    RotateZ(m, kPi / 2);
    ExpectMatrixNear(m, MatrixOf({0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1, 0, 0, 1, 0, 1}));
    MakeTranslationMatrix(m, {1, 0, 0});
    MultiplyRotationAboutAxis(m, {0, 1, 0}, kPi / 2);
    ExpectMatrixNear(m, MatrixOf({0, 0, -1, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0, -1, 1}));
}

TEST(Matrix, TransformPointDoesNotDivideByW) {
    // For the point (1, 2, 3), x becomes 1 + 10 = 11 and w becomes 1 * 2 + 1 = 3. Only
    // Vec3TransformCoord divides by that w.
    const Matrix m = MatrixOf({1, 0, 0, 2, 0, 1, 0, 0, 0, 0, 1, 0, 10, 0, 0, 1});
    Vec3 out;
    TransformPoint(out, {1, 2, 3}, m);
    EXPECT_EQ(out, Vec3(11, 2, 3));
    const Vec4 full = Vec3Transform({1, 2, 3}, m);
    EXPECT_EQ(full.w, 3);
    ASSERT_TRUE(Vec3TransformCoord(out, {1, 2, 3}, m));
    ExpectVecNear(out, {11.0f / 3, 2.0f / 3, 1});
    // With a zero fourth column w is 0 for any finite point, and the division is refused by
    // returning false.
    const Matrix flat = MatrixOf({1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0});
    EXPECT_FALSE(Vec3TransformCoord(out, {1, 2, 3}, flat));
}

TEST(Matrix, LookAtStraightAheadIsAPureTranslation) {
    for (float z : {-1800.0f, -1500.0f, -1000.0f}) {
        Matrix m;
        MakeTranslationMatrix(m, {0, 0, z});
        const Matrix translation = m;
        LookAt(m, {0, 0, 0});
        // The comparison is exact, so facing along +z must give clean identity rows without
        // rounding residue.
        EXPECT_EQ(m, translation);
    }
}

TEST(Matrix, LookAtTurnsTheZAxisOntoTheTarget) {
    struct Case {
        Vec3 position;
        Vec3 target;
        Vec3 zRow;
    };
    // The third row becomes the unit vector from position to target: (2, 4, 4) - (2, 0, 0) = (0,
    // 4, 4), which normalises to (0, sqrt(0.5), sqrt(0.5)). Looking straight up needs care, as a
    // cross product with a y up vector would be zero.
    const Case cases[] = {
        {{0, 0, 0}, {5, 0, 0}, {1, 0, 0}},
        {{0, 0, 0}, {0, 3, 0}, {0, 1, 0}},
        {{1, 1, 0}, {1, 1, -4}, {0, 0, -1}},  // straight behind
        {{2, 0, 0}, {2, 4, 4}, {0, std::sqrt(0.5f), std::sqrt(0.5f)}},
        {{3, 3, 3}, {3, 3, 3}, {0, 0, 1}},  // no direction: no turn
    };
    for (const Case& c : cases) {
        // Whatever the matrix held before, only its position is kept.
        Matrix m = MatrixRotationAxis({1, 2, 3}, 0.4f);
        // Stretching _11 spoils the old rotation, so the unit length and right angles checked
        // below cannot come from reusing it.
        m._11 = 5;
        m.SetRow(3, c.position);
        LookAt(m, c.target);
        ExpectVecNear(m.Row(2), c.zRow);
        EXPECT_EQ(m.Translation(), c.position);
        EXPECT_EQ(m._44, 1);
        EXPECT_NEAR(Dot(m.Row(0), m.Row(1)), 0.0f, 1e-6f);
        EXPECT_NEAR(Dot(m.Row(0), m.Row(2)), 0.0f, 1e-6f);
        EXPECT_NEAR(m.Row(0).Length(), 1.0f, 1e-6f);
    }
}

}  // namespace
