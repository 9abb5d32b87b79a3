/*
 * Proves that a warmed-up frame of a busy scene takes no memory from the heap. The global new and
 * delete and Bullet's allocator are routed through one counting function, which counts only while
 * a flag is set. The test builds its scene, runs it until the containers have grown, switches the
 * counter on, checks that the counter works and then measures further steps.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <new>

#include <LinearMath/btAlignedAllocator.h>

#include "Support.h"
#include "engine/Renderer.h"

// Counts heap allocations, ours and Bullet's, while a test asks for it.
namespace {
// Both are constant-initialised, so allocations made before main already find them ready. They are
// atomic because any thread may allocate.
std::atomic<bool> g_counting{false};
std::atomic<long> g_allocations{0};

void* CountedMalloc(size_t size) {
    if (g_counting) ++g_allocations;
    // malloc may return null for a size of 0, which operator new would take for a failure, so at
    // least one byte is requested.
    return std::malloc(size ? size : 1);
}
void CountedFree(void* p) { std::free(p); }
}  // namespace

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
// Replaces the global operator for the whole program; the default array and nothrow forms end up
// here too.
void* operator new(std::size_t size) {
    if (void* p = CountedMalloc(size)) return p;
    throw std::bad_alloc();
}
// Memory from the operator above comes from malloc, so both forms of delete have to end in free.
void operator delete(void* p) noexcept { CountedFree(p); }
void operator delete(void* p, std::size_t) noexcept { CountedFree(p); }
#pragma GCC diagnostic pop

namespace {

using namespace physics_test;
using engine::Vec3;

// Adds up entering and leaving alike. The pointer must be set before the first event, as the
// handlers use it unchecked.
struct ContactCounter : engine::Component {
    int* count = nullptr;
    void OnBecameVisible() override { ++*count; }
    void OnBecameInvisible() override { ++*count; }
    void OnTriggerEnter(engine::Component&) override { ++*count; }
    void OnTriggerExit(engine::Component&) override { ++*count; }
    void OnCollisionEnter(engine::Component&) override { ++*count; }
    void OnCollisionExit(engine::Component&) override { ++*count; }
};

TEST(Allocation, AFrameOfACrowdWithTriggersQueriesAndRenderersAllocatesNothingOnceWarm) {
    // Set before the Runtime exists, so the physics world is built with the counting functions.
    btAlignedAllocSetCustom(CountedMalloc, CountedFree);
    engine::Runtime rt;
    int contacts = 0;
    auto& hero = Object("hero", {0, 0, 0});
    hero.AddComponent<physics::CapsuleCollider>().SetCenter({0, 1, 0});
    auto& cc = hero.AddComponent<physics::CharacterController>();
    hero.AddComponent<ContactCounter>().count = &contacts;
    auto& aura = engine::CreateObject("aura", &hero.transform()).AddComponent<physics::SphereCollider>();
    aura.SetTrigger(true);
    aura.SetRadius(2.5f);
    std::vector<physics::RigidBody*> enemies;
    for (int i = 0; i < 80; ++i) {
        const float a = static_cast<float>(i) * 0.37f;
        auto& e = Enemy("enemy", {std::cos(a) * 12, 0, std::sin(a) * 12});
        e.object().AddComponent<ContactCounter>().count = &contacts;
        enemies.push_back(&e);
    }
    // A grid of 20 by 15 gems, 1.5 apart, with x from -15 to 13.5 and z from -11 to 10, so the
    // hero keeps meeting some of them.
    for (int i = 0; i < 300; ++i) {
        auto& gem = TriggerSphere(
            "gem", {static_cast<float>(i % 20) * 1.5f - 15, 0.2f, static_cast<float>(i / 20) * 1.5f - 11}, 0.3f, 6);
        gem.object().AddComponent<engine::Renderer>();
        gem.object().AddComponent<ContactCounter>().count = &contacts;
    }
    engine::CreateObject("camera").AddComponent<engine::Camera>().SetFieldOfView(30);
    auto& rig = engine::CreateObject("rig").AddComponent<engine::CameraRig>();
    rig.follow = &hero.transform();
    rig.lookAt = &hero.transform();
    rig.offset = {0, 12, -6};
    physics::Collider* hits[64];
    // Kept outside the lambda so that the measured run goes on from step 400 and the hero's path
    // doesn't jump. A full turn takes about 314 steps, so warming up covers every direction.
    int step = 0;
    auto run = [&](int steps) {
        for (int i = 0; i < steps; ++i, ++step) {
            const float t = static_cast<float>(step) * 0.02f;
            cc.SetMoveInput({std::cos(t), 0, std::sin(t)});
            for (auto* e : enemies)
                e->AddVelocityChange(engine::SafeNormalize(engine::Flat(hero.transform().position() - e->position())));
            physics::OverlapSphere(hero.transform().position(), 3, physics::Layers::Bit(6), hits, 64);
            Step(rt);
        }
    };
    run(400);
    const int before = contacts;
    g_counting = true;
    btAlignedFree(btAlignedAlloc(64, 16));  // the counter does see Bullet's allocations
    // Exactly one allocation must have been seen. The exchange also sets the count back to zero,
    // so this probe is not part of the result.
    ASSERT_EQ(g_allocations.exchange(0), 1);
    run(200);
    // Counting stops before the checks, which may allocate themselves.
    g_counting = false;
    btAlignedAllocSetCustom(std::malloc, std::free);
    // Without contacts in the measured steps, a count of zero would prove little.
    EXPECT_GT(contacts, before);  // contacts kept coming and going meanwhile
    EXPECT_EQ(g_allocations.load(), 0);
}

}  // namespace
