/*
 * Tests of CTransformParent, a node whose position, scale, angle and alpha combine with those of
 * its transform parent into cached world values. Some setters only mark the cached matrix for a
 * rebuild, which the getters then carry out. The tests change nodes at different levels and in
 * different orders and check that every later query sees the change. Matrix3 holds rows m00 to m21
 * with the translation in m20, m21, and points map as a row times the matrix. A randomized test
 * compares the cached results with a product computed fresh from each node's getters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <random>
#include <vector>

#include "core/tree/TransformParent.h"

using namespace Core;

namespace {

// Nodes are reference counted and are kept in holders.
THolder<CTransformParent> Node() { return THolder<CTransformParent>(new CTransformParent); }

// root <- mid <- leaf, each the transform parent of the next.
struct Chain {
    THolder<CTransformParent> root = Node(), mid = Node(), leaf = Node();
    Chain() {
        mid->SetTransformParent(root);
        leaf->SetTransformParent(mid);
    }
};

// The 1e-4 margin absorbs float error from the sine and cosine.
void ExpectPoint(Vector2 p, float x, float y) {
    EXPECT_NEAR(p.x, x, 1e-4f);
    EXPECT_NEAR(p.y, y, 1e-4f);
}

}  // namespace

TEST(Matrix3, MultiplyAndInverse) {
    Matrix3 a;
    a.m00 = 2; a.m01 = 1; a.m10 = -1; a.m11 = 3; a.m20 = 5; a.m21 = 7;
    Matrix3 inv;
    // a times its inverse must give the identity, with a zero translation row.
    ASSERT_TRUE(Matrix3::Inverse(inv, a));
    Matrix3 id;
    Matrix3::Multiply(id, a, inv);
    EXPECT_NEAR(id.m00, 1, 1e-5f);
    EXPECT_NEAR(id.m01, 0, 1e-5f);
    EXPECT_NEAR(id.m10, 0, 1e-5f);
    EXPECT_NEAR(id.m11, 1, 1e-5f);
    EXPECT_NEAR(id.m20, 0, 1e-5f);
    EXPECT_NEAR(id.m21, 0, 1e-5f);
    // Multiply into one of its inputs.
    Matrix3 b = a;
    Matrix3::Multiply(b, b, inv);
    EXPECT_NEAR(b.m00, 1, 1e-5f);
    EXPECT_NEAR(b.m21, 0, 1e-5f);

    // With m00 set to 0 the matrix cannot be inverted, so Inverse returns false and leaves its
    // output as it was.
    Matrix3 flat;
    flat.m00 = 0;
    Matrix3 untouched;
    untouched.m20 = 42;
    EXPECT_FALSE(Matrix3::Inverse(untouched, flat));
    EXPECT_EQ(untouched.m20, 42);
}

TEST(Transform, RootMapsThroughItsLocalMatrix) {
    auto n = Node();
    n->SetAngle(std::numbers::pi_v<float> / 2);
    n->SetScale(2, 3);
    n->SetPosition(10, 20);
    // With a quarter turn the rows become (0, 2) and (-3, 0). So (1, 0) maps to (0, 2), plus the
    // position (10, 20), giving (10, 22).
    ExpectPoint(n->LocalToWorld({1, 0}), 10, 22);
    ExpectPoint(n->LocalToWorld({0, 1}), 7, 20);
    ExpectPoint(n->WorldToLocal({7, 20}), 0, 1);
    // A node with no parent has a world alpha equal to its own alpha, which starts at 1.
    EXPECT_EQ(n->GetWorldAlpha(), 1.0f);
}

TEST(Transform, ChildFollowsRotatedParent) {
    auto parent = Node();
    auto child = Node();
    // The arguments are x, y, scale x, scale y, angle and alpha.
    parent->SetTransform(100, 100, 1, 1, std::numbers::pi_v<float> / 2, 0.5f);
    child->SetTransform(5, 0, 1, 1, 0, 0.5f);
    child->SetTransformParent(parent);
    const Matrix3& w = child->GetWorldMatrix();
    // The parent's quarter turn turns the child's offset (5, 0) into (0, 5), which is added to
    // (100, 100). Alphas multiply: 0.5 times 0.5.
    EXPECT_NEAR(w.m20, 100, 1e-4f);
    EXPECT_NEAR(w.m21, 105, 1e-4f);
    EXPECT_FLOAT_EQ(child->GetWorldAlpha(), 0.25f);
}

TEST(Transform, ChangesAboveAreSeenByEveryLaterQuery) {
    // Each change on the root, of either kind, must show at the first query below.
    Chain chain;
    auto& [root, mid, leaf] = chain;
    ExpectPoint(leaf->LocalToWorld({0, 0}), 0, 0);

    root->SetPosition(10, 0);
    ExpectPoint(leaf->LocalToWorld({0, 0}), 10, 0);

    root->SetScale(2, 2);  // marks the root for a rebuild only
    // Scale 2 doubles the offset, so (1, 0) becomes (2, 0), plus the root's (10, 0), giving x 12.
    ExpectPoint(leaf->LocalToWorld({1, 0}), 12, 0);

    root->SetAngle(std::numbers::pi_v<float> / 2);
    // The quarter turn after the scale takes (1, 0) to (0, 2), plus (10, 0), giving (10, 2).
    ExpectPoint(leaf->LocalToWorld({1, 0}), 10, 2);

    root->SetTransform(0, 0, 1, 1, 0, 0.5f);
    ExpectPoint(leaf->LocalToWorld({1, 0}), 1, 0);
    EXPECT_FLOAT_EQ(leaf->GetWorldAlpha(), 0.5f);

    // Directly under a root, too.
    root->SetScale(3, 3);
    // mid's (1, 0) is scaled by the root's 3.
    ExpectPoint(mid->LocalToWorld({1, 0}), 3, 0);
    mid->SetAlpha(0.5f);
    // World alpha multiplies down the chain: the root's 0.5 times mid's 0.5.
    EXPECT_FLOAT_EQ(leaf->GetWorldAlpha(), 0.25f);
}

// GetWorldMatrixAndAlpha must refresh both values in one call, after a change at any level and of
// either kind.
TEST(Transform, MatrixAndAlphaTogetherSeeEveryChangeAbove) {
    Chain chain;
    auto& [root, mid, leaf] = chain;
    leaf->SetPosition(1, 0);
    // Each change above, then one combined query: it must agree with what
    // the separate getters report afterwards.
    const std::function<void()> changes[] = {
        [&] { root->SetPosition(10, 5); },
        [&] { root->SetScale(2, 2); },
        [&] { mid->SetAngle(std::numbers::pi_v<float> / 2); },
        [&] { root->SetAlpha(0.5f); },
        [&] { mid->SetTransform(3, 0, 1, 1, 0, 0.5f); },
        [&] { leaf->SetAlpha(0.5f); },
    };
    for (const auto& change : changes) {
        change();
        float alpha = -1;
        const Matrix3 world = leaf->GetWorldMatrixAndAlpha(alpha);
        const Matrix3& separate = leaf->GetWorldMatrix();
        EXPECT_FLOAT_EQ(world.m20, separate.m20);
        EXPECT_FLOAT_EQ(world.m21, separate.m21);
        EXPECT_FLOAT_EQ(world.m00, separate.m00);
        EXPECT_FLOAT_EQ(world.m10, separate.m10);
        EXPECT_FLOAT_EQ(alpha, leaf->GetWorldAlpha());
    }
    float alpha = -1;
    root->SetAlpha(0.25f);
    root->GetWorldMatrixAndAlpha(alpha);
    EXPECT_FLOAT_EQ(alpha, 0.25f);  // a root's own alpha
}

TEST(Transform, SiblingsBothSeeAParentChange) {
    auto root = Node();
    auto a = Node();
    auto b = Node();
    a->SetTransformParent(root);
    b->SetTransformParent(root);
    // Querying both children first caches their world matrices. The parent change must then reach
    // each child, not only the one queried first.
    a->GetWorldMatrix();
    b->GetWorldMatrix();
    root->SetX(5);
    EXPECT_FLOAT_EQ(a->GetWorldMatrix().m20, 5);
    EXPECT_FLOAT_EQ(b->GetWorldMatrix().m20, 5);
    root->SetScale(2, 1);
    // Scale 2 along x takes (1, 0) to 2, plus the root's 5.
    EXPECT_FLOAT_EQ(a->LocalToWorld({1, 0}).x, 7);
    EXPECT_FLOAT_EQ(b->LocalToWorld({1, 0}).x, 7);
}

// Setting the position after a scale must keep the rebuild pending from SetScale, so the matrix
// holds both the scale 4 and the translation 3.
TEST(Transform, PositionKeepsAPendingRebuild) {
    auto n = Node();
    n->SetScale(4, 4);
    n->SetPosition(3, 3);
    const Matrix3& m = n->GetWorldMatrix();
    EXPECT_FLOAT_EQ(m.m00, 4);
    EXPECT_FLOAT_EQ(m.m20, 3);
    EXPECT_EQ(n->GetPosition(), Vector2(3, 3));
}

TEST(Transform, LeavingTheParentMakesTheTransformAbsolute) {
    auto parent = Node();
    auto child = Node();
    parent->SetPosition(50, 50);
    child->SetPosition(1, 1);
    child->SetTransformParent(parent);
    EXPECT_FLOAT_EQ(child->GetWorldMatrix().m20, 51);
    // Without a parent, the world matrix is the child's own again, and the parent is left with its
    // single holder.
    child->SetTransformParent(nullptr);
    EXPECT_FLOAT_EQ(child->GetWorldMatrix().m20, 1);
    EXPECT_EQ(parent->GetRefCount(), 1);
}

TEST(Transform, CopyTransformTakesTheStoredMatrix) {
    auto src = Node();
    src->SetTransform(4, 5, 2, 2, 0, 0.3f);
    src->GetWorldMatrix();
    // This angle was set after the last rebuild, yet it still reaches the copy along with alpha,
    // position and scale.
    src->SetAngle(1.0f);  // not rebuilt yet
    auto dst = Node();
    dst->CopyTransform(src);
    EXPECT_FLOAT_EQ(dst->GetAngle(), 1.0f);
    EXPECT_FLOAT_EQ(dst->GetAlpha(), 0.3f);
    EXPECT_EQ(dst->GetPosition(), Vector2(4, 5));
    EXPECT_EQ(dst->GetScale(), Vector2(2, 2));
}

// A translate-only child takes the parent's position but ignores its scale 5, its angle and its
// alpha. So (1, 0) maps to (11, 20) and alpha stays 1.
TEST(Transform, TranslateOnlyFollowsJustThePosition) {
    auto parent = Node();
    auto child = Node();
    parent->SetTransform(10, 20, 5, 5, 1.0f, 0.5f);
    child->SetTranslateOnly(true);
    child->SetTransformParent(parent);
    ExpectPoint(child->LocalToWorld({1, 0}), 11, 20);
    EXPECT_FLOAT_EQ(child->GetWorldAlpha(), 1.0f);
}

TEST(Transform, CachedWorldPosesMatchAFreshProductAfterAnyMixOfChanges) {
    // Five nodes whose parents change along the way; after every change each
    // node's world matrix and alpha must equal the product up its chain,
    // however the queries before were ordered.
    constexpr int Count = 5;
    std::vector<THolder<CTransformParent>> nodes;
    for (int i = 0; i < Count; ++i) nodes.push_back(Node());
    std::vector<int> parent(Count, -1);
    // Builds each local matrix from the node's getters and multiplies from the root down. The
    // world is local times the parent's world, in the same row order as above, and alphas multiply
    // along the way.
    auto expected = [&](int i, float& alpha) {
        Matrix3 world;
        alpha = 1;
        std::vector<int> chain;
        for (int n = i; n >= 0; n = parent[n]) chain.push_back(n);
        bool first = true;
        for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
            CTransformParent& n = *nodes[*it];
            Matrix3 local;
            const float c = std::cos(n.GetAngle()), s = std::sin(n.GetAngle());
            local.m00 = n.GetScale().x * c;
            local.m01 = n.GetScale().x * s;
            local.m10 = -n.GetScale().y * s;
            local.m11 = n.GetScale().y * c;
            local.m20 = n.GetPosition().x;
            local.m21 = n.GetPosition().y;
            if (first) world = local;
            else Matrix3::Multiply(world, local, world);
            first = false;
            alpha *= n.GetAlpha();
        }
        return world;
    };
    auto isAbove = [&](int a, int b) {  // a is b or one of b's parents
        for (int n = b; n >= 0; n = parent[n])
            if (n == a) return true;
        return false;
    };
    // The fixed seed makes every run apply the same sequence of changes.
    std::mt19937 random(7);
    auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    // Values run from 0.5 to 2.5 in steps of 0.25, so a scale is never zero.
    auto value = [&] { return static_cast<float>(pick(9)) * 0.25f + 0.5f; };
    for (int step = 0; step < 400; ++step) {
        const int i = pick(Count);
        CTransformParent& n = *nodes[i];
        switch (pick(6)) {
            case 0: n.SetPosition(value(), value()); break;
            case 1: n.SetScale(value(), value()); break;
            case 2: n.SetAngle(value()); break;
            // Dividing by 3 keeps alpha below 1.
            case 3: n.SetAlpha(value() / 3); break;
            case 4: n.SetTransform(value(), value(), value(), value(), value(), value() / 3); break;
            case 5: {
                const int p = pick(Count + 1) - 1;  // -1: no parent
                if (p >= 0 && isAbove(i, p)) break;  // no cycles
                parent[i] = p;
                n.SetTransformParent(p >= 0 ? nodes[p] : nullptr);
                break;
            }
        }
        // Queried in a different order each time: sometimes a child before its parent.
        const int start = pick(Count);
        for (int k = 0; k < Count; ++k) {
            const int q = (start + k) % Count;
            float alpha = 0;
            const Matrix3 want = expected(q, alpha);
            float gotAlpha = 0;
            const Matrix3 got = nodes[q]->GetWorldMatrixAndAlpha(gotAlpha);
            // The tolerance grows with the expected value, because entries can become large up the
            // chain.
            for (auto [a, b] : {std::pair{got.m00, want.m00}, {got.m01, want.m01}, {got.m10, want.m10},
                                {got.m11, want.m11}, {got.m20, want.m20}, {got.m21, want.m21}})
                ASSERT_NEAR(a, b, 1e-3f * (1 + std::fabs(b))) << "step " << step << " node " << q;
            ASSERT_NEAR(gotAlpha, alpha, 1e-5f) << "step " << step << " node " << q;
        }
    }
    // Detaches every node so none still has a parent when the vector is destroyed.
    for (auto& n : nodes) n->SetTransformParent(nullptr);
}

TEST(Vector2AndRect, Helpers) {
    EXPECT_FLOAT_EQ(Vector2(3, 4).Length(), 5);
    EXPECT_FLOAT_EQ(Vector2(1, 1).Distance({4, 5}), 5);
    EXPECT_FLOAT_EQ(Vector2::Distance({1, 1}, {4, 5}), 5);

    Rect r(1, 2, 5, 10);  // minX, minY, maxX, maxY
    EXPECT_EQ(r.minX, 1);
    EXPECT_EQ(r.maxX, 5);
    EXPECT_EQ(r.minY, 2);
    EXPECT_EQ(r.maxY, 10);
    EXPECT_FLOAT_EQ(r.GetWidth(), 4);
    EXPECT_FLOAT_EQ(r.GetHeight(), 8);
    // Offset moves both corners.
    r.Offset({10, -2});
    EXPECT_EQ(r, Rect(11, 0, 15, 8));

    // Intersection needs overlap of positive area. Rectangles that share only an edge, or one of
    // zero width, do not intersect, and each case is checked both ways round.
    struct Case {
        Rect a, b;
        bool hit;
    } cases[] = {
        {Rect(0, 0, 10, 10), Rect(5, 5, 15, 15), true},
        {Rect(0, 0, 10, 10), Rect(10, 0, 20, 10), false},  // edges touch
        {Rect(0, 0, 10, 10), Rect(0, 10, 10, 20), false},
        {Rect(0, 0, 10, 10), Rect(2, 2, 3, 3), true},       // inside
        {Rect(0, 0, 0, 10), Rect(0, 0, 10, 10), false},     // empty
        {Rect(0, 0, 10, 10), Rect::EmptyBounds(), false},
        {Rect(0, 0, 10, 10), Rect(20, 20, 30, 30), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Rect::Intersects(c.a, c.b), c.hit);
        EXPECT_EQ(Rect::Intersects(c.b, c.a), c.hit);
    }
}
