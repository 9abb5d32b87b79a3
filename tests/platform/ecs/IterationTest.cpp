// Loops under structural change: what a loop visits when entities die, leave or join its
// filter during it, from the loop body or from callbacks deep inside a visit.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "ecs/Ecs.h"

namespace {

// Changes the world while a range-for over a filter is running and records what the loop still
// visits. A loop works from the members present when it started and skips those that no longer
// match when their turn comes; entities that join meanwhile wait for the next loop. Queries such
// as Count, Contains and First do not wait and show each change at once. The fixture supplies five
// members and an outsider, a parameterised test applies one change per case, and later tests add
// nesting, early exits, types first used inside a loop, and changes made by a callback.
struct A {
    int value;
};
struct B {
    int value;
};
struct C {};

using Entities = std::vector<ecs::Entity>;

// Five members e0..e4 (A and B), and an outsider that only lacks the exclusion to join.
class EcsIteration : public testing::Test {
protected:
    EcsIteration() : filter(world.Filter<ecs::Inc<A>, ecs::Exc<C>>()) {
        // The entities join in creation order, so their position in e_ is also their place in the
        // filter.
        for (int i = 0; i < 5; ++i) {
            const ecs::Entity e = world.NewEntity();
            world.Get<A>(e).value = i;
            world.Get<B>(e).value = i;
            e_.push_back(e);
        }
        outsider = world.NewEntity();
        // A alone makes the outsider a member for a moment; C on the next line puts it out again,
        // leaving e0 to e4.
        world.Get<A>(outsider);
        world.Get<C>(outsider);
    }

    // Visits without changing anything, which shows the order a new loop would follow.
    Entities Loop() {
        Entities seen;
        for (const ecs::Entity e : filter) {
            seen.push_back(e);
        }
        return seen;
    }

    // Must stay declared before filter: members are initialised in declaration order and the
    // filter is taken from this world.
    ecs::World world;
    ecs::Filter& filter;
    Entities e_;
    ecs::Entity outsider;
};

struct ChangeCase {
    std::string name;
    // Run while visiting e1; returns any entity it made, for the expectations.
    std::function<ecs::Entity(ecs::World&, const Entities&, ecs::Entity outsider)> change;
    std::vector<int> visited;    // indices into e0..e4; 5 = the outsider, 6 = a made entity
    // What a loop begun after the change visits, in joining order, with the same numbering as
    // visited.
    std::vector<int> nextLoop;
};

class EcsIterationChange : public EcsIteration, public testing::WithParamInterface<ChangeCase> {};

TEST_P(EcsIterationChange, VisitsWhatTheRuleSays) {
    const ChangeCase& c = GetParam();
    // Stays the default handle in cases that create nothing; their expected lists do not use 6.
    ecs::Entity made{};
    Entities seen;
    for (const ecs::Entity e : filter) {
        seen.push_back(e);
        // e1 is visited once, so the change happens once, with e0 already behind the loop and e2
        // to e4 still ahead.
        if (e == e_[1]) {
            made = c.change(world, e_, outsider);
        }
    }
    // Turns the numbers of a case into handles: below 5 an element of e_, 5 the outsider, anything
    // else the entity made by the change.
    const auto expect = [&](const std::vector<int>& indices) {
        Entities out;
        for (const int i : indices) {
            out.push_back(i < 5 ? e_[i] : i == 5 ? outsider : made);
        }
        return out;
    };
    EXPECT_EQ(seen, expect(c.visited));
    EXPECT_EQ(Loop(), expect(c.nextLoop));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EcsIterationChange,
    testing::Values(
        ChangeCase{"DestroyLater",
                   [](ecs::World& w, const Entities& e, ecs::Entity) {
                       w.DestroyEntity(e[3]);
                       return ecs::Entity{};
                   },
                   {0, 1, 2, 4},
                   {0, 1, 2, 4}},
        ChangeCase{"DestroyEarlier",
                   [](ecs::World& w, const Entities& e, ecs::Entity) {
                       // e0 was visited before the change, so it stays in this loop's record and
                       // is missing only from the next.
                       w.DestroyEntity(e[0]);
                       return ecs::Entity{};
                   },
                   {0, 1, 2, 3, 4},
                   {1, 2, 3, 4}},
        ChangeCase{"DestroyCurrent",
                   [](ecs::World& w, const Entities& e, ecs::Entity) {
                       // Destroying the entity being visited does not upset the loop, which goes
                       // on with e2.
                       w.DestroyEntity(e[1]);
                       return ecs::Entity{};
                   },
                   {0, 1, 2, 3, 4},
                   {0, 2, 3, 4}},
        ChangeCase{"LaterLosesIncludedType",
                   [](ecs::World& w, const Entities& e, ecs::Entity) {
                       // B remains, so e3 is still alive. It is skipped because it no longer
                       // matches, not because it is dead.
                       w.Del<A>(e[3]);
                       return ecs::Entity{};
                   },
                   {0, 1, 2, 4},
                   {0, 1, 2, 4}},
        ChangeCase{"LaterGainsExcludedType",
                   [](ecs::World& w, const Entities& e, ecs::Entity) {
                       w.Get<C>(e[3]);
                       return ecs::Entity{};
                   },
                   {0, 1, 2, 4},
                   {0, 1, 2, 4}},
        ChangeCase{"LaterLeavesAndRejoins",
                   [](ecs::World& w, const Entities& e, ecs::Entity) {
                       // What counts is whether e3 matches when its turn comes. It does again, so
                       // this loop visits it at its old place, while the next finds it at the end.
                       w.Get<C>(e[3]);
                       w.Del<C>(e[3]);
                       return ecs::Entity{};
                   },
                   {0, 1, 2, 3, 4},
                   {0, 1, 2, 4, 3}},
        ChangeCase{"NewEntityJoins",
                   [](ecs::World& w, const Entities&, ecs::Entity) {
                       const ecs::Entity n = w.NewEntity();
                       // Joining takes effect in the filter at once, but the running loop does not
                       // reach the new member.
                       w.Get<A>(n);
                       return n;
                   },
                   {0, 1, 2, 3, 4},
                   {0, 1, 2, 3, 4, 6}},
        ChangeCase{"OutsiderJoins",
                   [](ecs::World& w, const Entities&, ecs::Entity outsider) {
                       // The outsider already has A, so losing C is enough to join: an old entity
                       // that joins late waits just like a new one.
                       w.Del<C>(outsider);
                       return ecs::Entity{};
                   },
                   {0, 1, 2, 3, 4},
                   {0, 1, 2, 3, 4, 5}},
        ChangeCase{"LaterSlotReusedByANewMember",
                   [](ecs::World& w, const Entities& e, ecs::Entity) {
                       w.DestroyEntity(e[3]);
                       const ecs::Entity n = w.NewEntity();
                       // The case depends on the reuse. The new entity matches and sits in e3's
                       // slot, yet it must not be visited in e3's place, so the loop has to
                       // compare whole handles and not indices.
                       EXPECT_EQ(n.index, e[3].index);
                       w.Get<A>(n);
                       return n;
                   },
                   {0, 1, 2, 4},
                   {0, 1, 2, 4, 6}},
        ChangeCase{"DestroyEveryMember",
                   [](ecs::World& w, const Entities& e, ecs::Entity) {
                       // Also destroys the entity being visited. Nothing later still matches, so
                       // the loop ends after e1.
                       for (const ecs::Entity x : e) w.DestroyEntity(x);
                       return ecs::Entity{};
                   },
                   {0, 1},
                   {}}),
    [](const testing::TestParamInfo<ChangeCase>& info) { return info.param.name; });

TEST_F(EcsIteration, IteratedFilterQueriesSeeChangesAtOnce) {
    for (const ecs::Entity e : filter) {
        if (e == e_[0]) {
            world.DestroyEntity(e_[0]);
            world.Get<C>(e_[3]);
            // Five members less the destroyed e0 and the now excluded e3 leave three, even though
            // the loop over this filter is still running.
            EXPECT_EQ(filter.Count(), 3u);
            EXPECT_FALSE(filter.Contains(e_[3]));
            EXPECT_EQ(filter.First(), e_[1]);
        }
    }
}

TEST_F(EcsIteration, OtherFiltersChangeAtOnce) {
    ecs::Filter& withB = world.Filter<ecs::Inc<B>>();
    for (const ecs::Entity e : filter) {
        if (e == e_[1]) {
            // A remains on every entity, so the outer loop keeps its members while the other
            // filter empties.
            for (const ecs::Entity x : e_) world.Del<B>(x);
            EXPECT_TRUE(withB.IsEmpty());
            const ecs::Entity n = world.NewEntity();
            world.Get<B>(n);
            EXPECT_EQ(withB.First(), n);
            // A loop started inside the visit takes the members as they are now, so it sees the
            // entity made a moment ago.
            Entities seen;
            for (const ecs::Entity x : withB) seen.push_back(x);
            EXPECT_EQ(seen, Entities{n});
        }
    }
}

TEST_F(EcsIteration, NestedLoopsOverTheSameFilter) {
    int pairs = 0;
    Entities outer;
    for (const ecs::Entity a : filter) {
        outer.push_back(a);
        Entities inner;
        for (const ecs::Entity b : filter) {
            ++pairs;
            inner.push_back(b);
            // At this point the inner loop stands at e2 and the outer one at e1, so e3 is still
            // ahead of both.
            if (a == e_[1] && b == e_[2]) {
                world.DestroyEntity(e_[3]);  // the inner loop and the outer one both skip it
            }
        }
        if (a == e_[0]) {
            EXPECT_EQ(inner, e_);
        }
        if (a == e_[1]) {
            EXPECT_EQ(inner, (Entities{e_[0], e_[1], e_[2], e_[4]}));
        }
    }
    EXPECT_EQ(outer, (Entities{e_[0], e_[1], e_[2], e_[4]}));
    // The pass for e0 sees all five. The pass for e1 loses e3 midway and sees four, as do those
    // for e2 and e4: 17 pairs.
    EXPECT_EQ(pairs, 5 + 4 + 4 + 4);
}

// Leaves loops by break and by exception, nested in a loop that is itself left by break. Repeating
// the rounds means later loops start after earlier ones were abandoned in each of these ways.
TEST_F(EcsIteration, LoopsLeftEarlyGiveTheirSnapshotBack) {
    for (int round = 0; round < 3; ++round) {
        for (const ecs::Entity a : filter) {
            for (const ecs::Entity b : filter) {
                if (b == e_[1]) break;
            }
            try {
                for (const ecs::Entity b : filter) {
                    if (b == e_[2]) throw std::runtime_error("out");
                }
            } catch (const std::runtime_error&) {
            }
            if (a == e_[2]) break;
        }
    }
    // The outer snapshot must not be disturbed by inner loops taking and returning buffers.
    Entities outer;
    for (const ecs::Entity a : filter) {
        outer.push_back(a);
        for (const ecs::Entity b : filter) {
            // Leaves on the first element, so an inner loop starts and stops during each outer
            // visit.
            if (b == e_[0]) break;
        }
        // Done after the inner loop has ended, so the outer loop must still notice that e4 is
        // gone.
        if (a == e_[0]) world.DestroyEntity(e_[4]);
    }
    EXPECT_EQ(outer, (Entities{e_[0], e_[1], e_[2], e_[3]}));
}

// The first stun of a run may be the first use of its type: a pool and a filter are made
// mid-loop.
struct FirstUse {
    float duration;
};
struct FirstUseFlag {};

TEST_F(EcsIteration, TypesAndFiltersMadeInsideALoop) {
    Entities seen;
    for (const ecs::Entity e : filter) {
        seen.push_back(e);
        if (e == e_[1]) {
            // First use of this type, on an entity the running loop has yet to reach.
            world.Get<FirstUse>(e_[3]).duration = 2;
            ecs::Filter& made = world.Filter<ecs::Inc<FirstUse>, ecs::Exc<FirstUseFlag>>();
            // The filter is created after the component was added, so it has to find the existing
            // carrier.
            EXPECT_EQ(made.First(), e_[3]);
            world.Get<FirstUseFlag>(e_[3]);
            EXPECT_TRUE(made.IsEmpty());
        }
    }
    // Neither new type is named in the fixture's filter, so no member left it and the loop still
    // visits all five.
    EXPECT_EQ(seen, e_);
    EXPECT_EQ(world.Get<FirstUse>(e_[3]).duration, 2.0f);
}

// The boss falls inside the damage loop: its health callback changes the game state, which
// halts every enemy, tears down the boss's helpers and spawns an effect, all before the damage
// loop goes on.
struct Damage {
    float amount;
};
// Points to a callback held outside the world; the test keeps those functions alive for as long as
// the loop calls them.
struct Health {
    std::function<void(float)>* receiver;
};
struct Active {};

TEST(EcsIterationDeepCallback, ChangesFromInsideAVisitHoldForTheRestOfTheLoop) {
    ecs::World world;
    ecs::Filter& damaged = world.Filter<ecs::Inc<Damage, Health>>();
    ecs::Filter& active = world.Filter<ecs::Inc<Active>>();

    Entities enemies;
    for (int i = 0; i < 4; ++i) {
        const ecs::Entity e = world.NewEntity();
        world.Get<Active>(e);
        enemies.push_back(e);
    }
    const ecs::Entity boss = enemies[1];
    // The helper comes right after the boss in the damage loop, so it is destroyed just before its
    // turn.
    const ecs::Entity helper = enemies[2];
    ecs::Entity effect{};
    int halted = 0;

    std::function<void(float)> stateChange = [&](float) {
        for (const ecs::Entity e : active) {  // a loop over another filter, deep inside
            // Removes the very type this loop filters on from the entity being visited. Damage and
            // Health remain, so the enemy lives on.
            world.Del<Active>(e);
            ++halted;
        }
        EXPECT_TRUE(active.IsEmpty());
        world.DestroyEntity(helper);
        effect = world.NewEntity();
        world.Get<Damage>(effect);
        // The receiver is left null. Calling it would fail, so the test relies on the running
        // damage loop not visiting an entity that joined midway.
        world.Get<Health>(effect);
    };
    std::function<void(float)> plain = [](float) {};
    // An entity joins the damage filter when Health is added as its second type, so the loop order
    // is the order of enemies.
    for (const ecs::Entity e : enemies) {
        world.Get<Damage>(e).amount = 1;
        world.Get<Health>(e).receiver = e == boss ? &stateChange : &plain;
    }

    Entities dealt;
    for (const ecs::Entity e : damaged) {
        dealt.push_back(e);
        (*world.Get<Health>(e).receiver)(world.Get<Damage>(e).amount);
        // Health stays, so the entity leaves the filter but is not ended.
        world.Del<Damage>(e);
    }

    // The helper is counted too, because it is destroyed only after the halting loop has finished.
    EXPECT_EQ(halted, 4);
    EXPECT_EQ(dealt, (Entities{enemies[0], enemies[1], enemies[3]}));
    EXPECT_FALSE(world.IsAlive(helper));
    ASSERT_TRUE(world.IsAlive(effect));
    EXPECT_EQ(damaged.First(), effect) << "the new entity waits for the next loop";
    // Three enemies lost their Damage and the helper is dead, which leaves the effect alone in the
    // filter.
    EXPECT_EQ(damaged.Count(), 1u);
}

}  // namespace
