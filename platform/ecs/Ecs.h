// The entity-component-system framework: one world of entities made of value components,
// filters over component types, and ordered system lists with one-frame component types.
//
//   struct Health { float value; };
//   struct Stunned {};                                   // a flag: an empty type
//   struct HitRequest { float damage; };                 // lives for one run of a list
//
//   ecs::World world;
//   ecs::Entity e = world.NewEntity();
//   world.Get<Health>(e).value = 3;                      // Get adds a value-initialised Health
//   world.Get<Stunned>(e);
//
//   class Regen : public ecs::System {
//   public:
//       explicit Regen(ecs::World& world)
//           : world_(world), healthy_(world.Filter<ecs::Inc<Health>, ecs::Exc<Stunned>>()) {}
//       void Run() override {
//           for (ecs::Entity e : healthy_) world_.Get<Health>(e).value += 1;
//       }
//   private:
//       ecs::World& world_;
//       ecs::Filter& healthy_;
//   };
//
//   ecs::SystemList frame(world);
//   frame.Add<Regen>(world);
//   frame.MarkOneFrame<HitRequest>();                   // deleted after every frame.Run()
//   frame.Init();
//   frame.Run();
//
// Rules:
// - An Entity is a value (index + generation). Every operation on a dead or stale one does
//   nothing: Has is false, Del and DestroyEntity do nothing, Get returns a throwaway value.
// - An entity whose last component is deleted ceases to exist; a new entity with no components
//   lives until it gets and loses one, or is destroyed.
// - Components are plain values; they may own vectors, maps and weak handles, and are
//   destroyed with their entity. A reference from Get stays valid until that component is
//   deleted or its entity destroyed. Component destructors must not change the world.
// - Structural changes may happen anywhere, also inside loops and deep callbacks from a visit.
//   Filter membership (Count, IsEmpty, First, Contains) changes at once. A loop visits the
//   entities its filter held when the loop began, skipping each one that is dead or no longer
//   matches when its turn comes; entities that join during the loop wait for the next loop.
//   Nested loops over one filter are fine. Order is the order of joining (see Filter).
// - Nothing allocates per visited entity; a pass over unchanged capacity allocates nothing.
// - One thread.
#pragma once

#include "ecs/Entity.h"
#include "ecs/Filter.h"
#include "ecs/SystemList.h"
#include "ecs/World.h"
