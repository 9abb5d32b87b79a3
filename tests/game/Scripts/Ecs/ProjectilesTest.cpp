// Pooled projectiles on the combat world: the pool never runs dry, a projectile goes back to its
// pool once when its time is up, an orphan (its pool gone) ends, timed moves and destructions,
// and the contact action of the latest use.
#include <memory>
#include <vector>

#include "EcsFixture.h"
#include "engine/SceneManager.h"
#include "physics/Collider.h"

#include "Scripts/Ecs/Destroy/DestroyComponents.h"
#include "Scripts/Ecs/Flags/Flags.h"
#include "Scripts/Ecs/Helper/ProjectileExtension.h"
#include "Scripts/Ecs/Helper/SimplePool.h"
#include "Scripts/Ecs/Projectiles/EcsOnCollisionView.h"
#include "Scripts/Ecs/Projectiles/ProjectileComponents.h"
#include "Scripts/Enemy/EntityHolder.h"
#include "Scripts/Infrastructure/ObjectPools/PoolError.h"

namespace EcsTests {
namespace {

using Ecs::Helper::ProjectileExtension;
using Ecs::Projectiles::EcsOnCollisionView;
using Pool = Ecs::Helper::SimplePool<EcsOnCollisionView>;

class Projectiles : public EcsFixture {
protected:
    // The pool is held by a unique_ptr so that a test can end it early with reset() while its
    // projectiles are still out.
    std::unique_ptr<Pool> MakePool(int size) { return std::make_unique<Pool>(view, nullptr, size); }
    // A view out of the pool with a fresh entity.
    ecs::Entity Launch(Pool& pool, EcsOnCollisionView*& out, engine::Vec3 at = {0, 0, 0}) {
        // The caller's pointer is set through the reference before the entity is made, so a test
        // can go on checking the view after the entity has died. It dangles once the object is
        // destroyed; tests that expect that hold a Handle instead.
        out = &pool.Get(at);
        return ProjectileExtension::CreateProjectile(*out);
    }

    engine::Template view{"Test/View", "Test/View.json", engine::Json::parse(R"({"name": "View",
        "components": [{"type": "EcsOnCollisionView"},
                       {"type": "SphereCollider", "isTrigger": true, "radius": 0.5}]})")};
};

TEST_F(Projectiles, APoolOfTwoAskedForThreeMakesAThird) {
    auto pool = MakePool(2);
    EXPECT_EQ(pool->Count(), 2);
    EcsOnCollisionView& a = pool->Get();
    EcsOnCollisionView& b = pool->Get();
    EcsOnCollisionView& c = pool->Get();
    EXPECT_NE(&a, &b);
    EXPECT_NE(&b, &c);
    EXPECT_NE(&a, &c);
    EXPECT_TRUE(c.object().activeSelf());
    // Count tells how many objects wait inside the pool, not how many it has made. It falls from 2
    // to 0 with the first two calls and stays 0 when the third object is made on demand.
    EXPECT_EQ(pool->Count(), 0);
}

TEST_F(Projectiles, AProjectileGoesBackToItsPoolOnceWhenItsTimeIsUp) {
    auto pool = MakePool(1);
    EcsOnCollisionView* shot = nullptr;
    const ecs::Entity entity = Launch(*pool, shot);
    ProjectileExtension::ReturnToPoolAfterTime(entity, 0.1f, *pool);
    EXPECT_EQ(shot->entity(), entity);

    // Four frames of 0.02 s make 0.08 s, short of the 0.1 s asked for, so the projectile must
    // still be out.
    for (int i = 0; i < 4; ++i) Frame();
    EXPECT_TRUE(shot->object().activeSelf());
    EXPECT_EQ(pool->Count(), 0);

    Frame();  // 0.1 s are up in the fifth run, or the sixth with rounding
    Frame();
    EXPECT_FALSE(shot->object().activeSelf());
    EXPECT_EQ(pool->Count(), 1);
    EXPECT_FALSE(world().IsAlive(entity));

    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_EQ(pool->Count(), 1);  // never a second time
    // The double return is tried only in builds where the pool checks for it; elsewhere no throw
    // may be expected.
    if constexpr (Infrastructure::ObjectPools::kCheckReturns) {
        EXPECT_THROW(pool->Return(*shot), Infrastructure::ObjectPools::DoubleReturnError);
    }
}

TEST_F(Projectiles, ATimerOfZeroEndsInTheFirstRun) {
    auto pool = MakePool(1);
    EcsOnCollisionView* shot = nullptr;
    const ecs::Entity entity = Launch(*pool, shot);
    // A time of zero is a valid request that ends in the next run. It is not ignored the way a
    // stun of zero is.
    ProjectileExtension::ReturnToPoolAfterTime(entity, 0.f, *pool);
    Frame();
    EXPECT_FALSE(world().IsAlive(entity));
    EXPECT_EQ(pool->Count(), 1);
}

TEST_F(Projectiles, AnOrphanWhosePoolIsGoneEnds) {
    auto pool = MakePool(1);
    EcsOnCollisionView* shot = nullptr;
    const ecs::Entity entity = Launch(*pool, shot);
    ProjectileExtension::ReturnToPoolAfterTime(entity, 0.05f, *pool);
    // The handle turns empty when its object is destroyed, so it can still be asked after the raw
    // pointer has become invalid.
    engine::Handle<EcsOnCollisionView> handle(shot);
    pool.reset();  // the skill that owned the pool went first

    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_FALSE(handle);
    EXPECT_FALSE(world().IsAlive(entity));
}

TEST_F(Projectiles, AMoveAndAReturnOfOneDurationEndAtTheEndPointInTheSameRun) {
    auto pool = MakePool(1);
    EcsOnCollisionView* shot = nullptr;
    const ecs::Entity entity = Launch(*pool, shot, {0, 0, 0});
    ProjectileExtension::ReturnToPoolAfterTime(entity, 0.2f, *pool);
    ProjectileExtension::SetMoving(entity, {10, 0, 0}, 0.2f, tween::Ease::Linear);
    // Read right after SetMoving, back() is the entity that carries the move. It is listed in the
    // projectile's holder so that it is torn down together with the projectile, which the last
    // check confirms.
    const ecs::Entity mover = world().Get<Ecs::Destroy::DestroyableHolder>(entity).Entities.back();

    Frame();
    for (int i = 0; i < 4; ++i) Frame();  // halfway
    // Five frames are 0.1 s of 0.2 s, so x should be 5. One frame covers 10 * 0.02 / 0.2 = 1 unit,
    // and the tolerance of 1.1 allows for being a frame early or late.
    EXPECT_NEAR(shot->transform().position().x, 5.f, 1.1f);
    while (world().IsAlive(entity)) Frame();

    // The view is back in its pool and inactive but not destroyed, so its position can still be
    // read. Landing on exactly 10 needs EaseMovingSystem to run before ReturnProjectileToPool in
    // the frame list.
    EXPECT_FLOAT_EQ(shot->transform().position().x, 10.f);
    EXPECT_FALSE(shot->object().activeSelf());
    EXPECT_FALSE(world().IsAlive(mover));
}

TEST_F(Projectiles, ADelayedDestructionDestroysTheObjectAndTearsDownItsEntity) {
    auto pool = MakePool(1);
    EcsOnCollisionView* shot = nullptr;
    const ecs::Entity entity = Launch(*pool, shot);
    engine::Handle<EcsOnCollisionView> handle(shot);
    ProjectileExtension::DestroyAfterTime(entity, 0.05f);
    for (int i = 0; i < 6; ++i) Frame();
    // An empty handle shows that the object was really destroyed. A return to the pool would have
    // left it alive and inactive.
    EXPECT_FALSE(handle);
    EXPECT_FALSE(world().IsAlive(entity));
}

TEST_F(Projectiles, ALookAtTurnsTheProjectileEveryFrame) {
    auto pool = MakePool(1);
    EcsOnCollisionView* shot = nullptr;
    const ecs::Entity entity = Launch(*pool, shot);
    ProjectileExtension::LookAt(entity, {5, 0, 0});
    Frame();
    EXPECT_NEAR(shot->transform().forward().x, 1.f, 1e-4f);
}

TEST_F(Projectiles, ContactsCallTheLatestActionWithTheTouchedBodysEntity) {
    engine::SceneObject& body = engine::CreateObject("Body");
    body.AddComponent<physics::SphereCollider>();
    auto& holder = body.AddComponent<Enemy::EntityHolder>();
    holder.EcsEntity = world().NewEntity();
    world().Get<Ecs::Flags::EnemyFlag>(holder.EcsEntity);

    auto pool = MakePool(1);
    std::vector<std::string> calls;
    EcsOnCollisionView* shot = nullptr;
    // The first use starts 20 units from the body at the origin, so it ends without a contact and
    // its action stays uncalled.
    ecs::Entity entity = Launch(*pool, shot, {20, 0, 0});
    ProjectileExtension::DoOnContact(entity, [&](ecs::Entity) { calls.push_back("first use"); });
    ProjectileExtension::ReturnToPoolAfterTime(entity, 0.f, *pool);
    Frame();

    // The same object again: its new action replaces the first one.
    entity = Launch(*pool, shot, {0, 0, 0});
    ASSERT_EQ(pool->Count(), 0);
    ProjectileExtension::DoOnContact(entity, [&](ecs::Entity touched) {
        calls.push_back(touched == holder.EcsEntity ? "second use, the body" : "second use, something else");
    });
    Frame();
    Frame();
    // Two frames pass with the shapes overlapping, yet one call is expected: a contact that lasts
    // does not repeat the action. An entry from the first use would mean that the old action
    // survived the reuse.
    EXPECT_EQ(calls, (std::vector<std::string>{"second use, the body"}));
}

}  // namespace
}  // namespace EcsTests
