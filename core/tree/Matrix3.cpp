/*
 * Multiplies and inverts affine matrices. Both build the result in a temporary, so out may alias
 * an input, and both treat the third column as (0, 0, 1).
 */
#include "core/tree/Matrix3.h"

#include <cmath>

namespace Core {

void Matrix3::Multiply(Matrix3& out, const Matrix3& a, const Matrix3& b) {
    Matrix3 r;
    r.m00 = a.m00 * b.m00 + a.m01 * b.m10;
    r.m01 = a.m00 * b.m01 + a.m01 * b.m11;
    r.m10 = a.m10 * b.m00 + a.m11 * b.m10;
    r.m11 = a.m10 * b.m01 + a.m11 * b.m11;
    r.m20 = a.m20 * b.m00 + a.m21 * b.m10 + b.m20;
    r.m21 = a.m20 * b.m01 + a.m21 * b.m11 + b.m21;
    out = r;
}

bool Matrix3::Inverse(Matrix3& out, const Matrix3& m) {
    float d = m.m00 * m.m11 - m.m10 * m.m01;
    // d is the determinant of the 2×2 part, and near-zero counts as singular.
    if (std::fabs(d) < 1e-6f) return false;
    float i = 1.0f / d;
    Matrix3 r;
    // This is the adjugate over d. For example, scale 2 gives d = 4 and m00 = 0.25 · 2 = 0.5.
    r.m00 = i * (m.m11 * m.m22 - m.m12 * m.m21);
    r.m01 = -i * (m.m01 * m.m22 - m.m21 * m.m02);
    r.m10 = -i * (m.m10 * m.m22 - m.m12 * m.m20);
    r.m11 = i * (m.m00 * m.m22 - m.m20 * m.m02);
    r.m20 = i * (m.m10 * m.m21 - m.m11 * m.m20);
    r.m21 = -i * (m.m00 * m.m21 - m.m01 * m.m20);
    out = r;
    return true;
}

}  // namespace Core
