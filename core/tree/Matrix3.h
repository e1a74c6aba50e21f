#pragma once
// A 3 × 3 affine matrix, row-major. Points are row vectors: (x, y) maps to
// (x·m00 + y·m10 + m20, x·m01 + y·m11 + m21); the third row is the translation.

#include "core/tree/Vector2.h"

namespace Core {

struct Matrix3 {
    float m00 = 1, m01 = 0, m02 = 0;
    float m10 = 0, m11 = 1, m12 = 0;
    float m20 = 0, m21 = 0, m22 = 1;

    void SetIdentity() { *this = Matrix3(); }
    bool operator==(const Matrix3&) const = default;

    Vector2 Transform(const Vector2& p) const { return {p.x * m00 + p.y * m10 + m20, p.x * m01 + p.y * m11 + m21}; }

    // out = a × b; out may be a or b.
    static void Multiply(Matrix3& out, const Matrix3& a, const Matrix3& b);
    // False (out untouched) when the matrix cannot be inverted.
    static bool Inverse(Matrix3& out, const Matrix3& m);
};

}  // namespace Core
