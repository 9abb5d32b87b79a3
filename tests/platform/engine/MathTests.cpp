/*
 * Checks the engine's rotation helpers, transform hierarchy and random ranges against values
 * worked out by hand. Float results are compared within a tolerance, while zero vectors, sibling
 * indices and seeded sequences must match exactly.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"

namespace {

TEST(Math, EulerRoundTripAndForward) {
    for (engine::Vec3 e : {engine::Vec3(0, 90, 0), engine::Vec3(30, 45, 0), engine::Vec3(0, 270, 10)}) {
        const engine::Vec3 back = engine::ToEuler(engine::FromEuler(e));
        // Compares the rotations and not the angles, because different Euler triples can describe
        // the same rotation.
        EXPECT_NEAR(engine::AngleBetween(engine::FromEuler(back), engine::FromEuler(e)), 0, 1e-2f);
    }
    const engine::Vec3 f = engine::FromEuler({0, 90, 0}) * engine::kForward;
    EXPECT_NEAR(f.x, 1, 1e-5f);
    EXPECT_NEAR(f.z, 0, 1e-5f);
}

TEST(Math, LookRotationFacesTheDirection) {
    const engine::Vec3 dir = glm::normalize(engine::Vec3(1, 0, -1));
    const engine::Vec3 f = engine::LookRotation(dir) * engine::kForward;
    EXPECT_NEAR(glm::length(f - dir), 0, 1e-5f);
    // A zero vector has no direction, and dividing by its length would give NaN, so zero must come
    // back.
    EXPECT_EQ(engine::SafeNormalize(engine::Vec3(0)), engine::Vec3(0));
}

TEST(Math, TransformsKeepTheWorldPoseWhenReparented) {
    engine::Runtime runtime;
    auto& a = engine::CreateObject("a");
    a.transform().SetPosition({5, 0, 0});
    a.transform().SetEulerAngles({0, 90, 0});
    auto& b = engine::CreateObject("b");
    b.transform().SetPosition({5, 0, 3});
    b.transform().SetParent(&a.transform());
    EXPECT_NEAR(glm::length(b.transform().position() - engine::Vec3(5, 0, 3)), 0, 1e-4f);
    // The child sits at world offset (0, 0, 3) from its parent, so moving the parent to the origin
    // takes it there. The parent's 90 degree turn would expose a local position that ignores
    // rotation.
    a.transform().SetPosition({0, 0, 0});
    EXPECT_NEAR(glm::length(b.transform().position() - engine::Vec3(0, 0, 3)), 0, 1e-4f);
    auto& c = engine::CreateObject("c", &a.transform());
    c.transform().SetAsFirstSibling();
    EXPECT_EQ(c.transform().siblingIndex(), 0);
    EXPECT_EQ(b.transform().siblingIndex(), 1);
    EXPECT_EQ(a.transform().Find("b"), &b.transform());
}

TEST(Math, RandomRangesFollowTheEngineConventions) {
    engine::Random random(7);
    bool sawMax = false;
    for (int i = 0; i < 20000; ++i) {
        // Integer ranges leave out the upper bound, while float ranges may return it. An empty
        // integer range such as (5, 5) yields its bound.
        const int v = random.Range(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3);
        const float f = random.Range(1.f, 2.f);
        ASSERT_GE(f, 1.f);
        ASSERT_LE(f, 2.f);
        sawMax |= random.Range(0.f, 1.f) == 1.f;
        const double d = random.NextDouble();
        ASSERT_LT(d, 1.0);
    }
    (void)sawMax;
    EXPECT_EQ(random.Range(5, 5), 5);
    engine::Random a(42), b(42);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(a.NextU32(), b.NextU32());
}

}  // namespace
