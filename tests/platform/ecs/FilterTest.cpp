// Filters: include and exclude lists, live membership, emptiness, first entity, and the
// order in which entities came to match.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "ecs/Ecs.h"

namespace {

// Checks which entities a filter holds and in what order, as components come and go. A filter
// belongs to its world and follows Get, Del and DestroyEntity without being asked, so the tests
// keep a reference and query it after each change. Small cases pin down single rules, such as
// matching, sharing, late creation and joining order. The last test then runs thousands of random
// changes against a vector that applies the same rules in the simplest way.
struct A {
    int value;
};
struct B {
    float value;
};
struct C {};

// Collects entities through the range-for loop, so comparing the result checks what iteration
// yields, not just Count or Contains.
std::vector<ecs::Entity> Visit(ecs::Filter& filter) {
    std::vector<ecs::Entity> seen;
    for (const ecs::Entity e : filter) {
        seen.push_back(e);
    }
    return seen;
}

struct Carried {
    bool a, b, c;
};

class EcsFilterMembership : public testing::TestWithParam<Carried> {};

TEST_P(EcsFilterMembership, FollowsIncludeAndExcludeLists) {
    const Carried carried = GetParam();
    ecs::World world;
    // The filters exist before any entity does, so their membership comes from following later
    // changes, not from an initial scan.
    ecs::Filter& onlyA = world.Filter<ecs::Inc<A>>();
    ecs::Filter& both = world.Filter<ecs::Inc<A, B>>();
    ecs::Filter& bothNotC = world.Filter<ecs::Inc<A, B>, ecs::Exc<C>>();
    ecs::Filter& aNotBNotC = world.Filter<ecs::Inc<A>, ecs::Exc<B, C>>();

    const ecs::Entity e = world.NewEntity();
    world.Get<B>(world.NewEntity());  // a bystander in no filter but its own
    if (carried.a) world.Get<A>(e);
    if (carried.b) world.Get<B>(e);
    if (carried.c) world.Get<C>(e);

    EXPECT_EQ(onlyA.Contains(e), carried.a);
    EXPECT_EQ(both.Contains(e), carried.a && carried.b);
    EXPECT_EQ(bothNotC.Contains(e), carried.a && carried.b && !carried.c);
    // For {true, false, true} the entity has A and C: onlyA holds it, while C keeps it out of this
    // filter.
    EXPECT_EQ(aNotBNotC.Contains(e), carried.a && !carried.b && !carried.c);
    for (ecs::Filter* filter : {&onlyA, &both, &bothNotC, &aNotBNotC}) {
        EXPECT_EQ(filter->Count(), filter->Contains(e) ? 1u : 0u);
        EXPECT_EQ(filter->IsEmpty(), !filter->Contains(e));
        EXPECT_EQ(Visit(*filter).size(), filter->Count());
    }

    // Undo in another order; every filter empties.
    if (carried.c) world.Del<C>(e);
    // Losing an excluded type can let an entity in: {true, true, true} was kept out of bothNotC
    // until C went.
    EXPECT_EQ(bothNotC.Contains(e), carried.a && carried.b);
    // All four filters include A, so this one removal empties them, whether the entity lives on
    // with B or ends here.
    if (carried.a) world.Del<A>(e);
    for (ecs::Filter* filter : {&onlyA, &both, &bothNotC, &aNotBNotC}) {
        EXPECT_TRUE(filter->IsEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(Combinations, EcsFilterMembership,
                         testing::Values(Carried{false, false, false}, Carried{true, false, false},
                                         Carried{true, true, false}, Carried{true, true, true},
                                         Carried{true, false, true}, Carried{false, true, true}));

TEST(EcsFilter, SameListsGiveTheSameFilter) {
    ecs::World world;
    ecs::Filter& f = world.Filter<ecs::Inc<A, B>, ecs::Exc<C>>();
    // The order of types within a list does not matter, but the role does: C as an exclusion and C
    // as an inclusion give different filters.
    EXPECT_EQ(&f, &(world.Filter<ecs::Inc<B, A>, ecs::Exc<C>>()));
    EXPECT_NE(&f, &(world.Filter<ecs::Inc<A, B>>()));
    EXPECT_NE(&f, &(world.Filter<ecs::Inc<A, B, C>>()));
}

TEST(EcsFilter, FilterMadeLateFindsExistingEntitiesInIndexOrder) {
    ecs::World world;
    std::vector<ecs::Entity> es;
    for (int i = 0; i < 6; ++i) {
        es.push_back(world.NewEntity());
    }
    // A is given in the order 4, 1, 5, 0, yet the filter made afterwards lists 0, 1, 4. It did not
    // see the joining and goes by index; entity 5 is kept out by C.
    for (const int i : {4, 1, 5, 0}) {
        world.Get<A>(es[i]);
    }
    world.Get<C>(es[5]);
    ecs::Filter& f = world.Filter<ecs::Inc<A>, ecs::Exc<C>>();
    EXPECT_EQ(Visit(f), (std::vector<ecs::Entity>{es[0], es[1], es[4]}));
}

TEST(EcsFilter, FirstAndEmptiness) {
    ecs::World world;
    ecs::Filter& f = world.Filter<ecs::Inc<A>>();
    EXPECT_TRUE(f.IsEmpty());
    // First on an empty filter returns the default handle, so callers can ask without checking
    // IsEmpty.
    EXPECT_EQ(f.First(), ecs::Entity{});

    const ecs::Entity x = world.NewEntity();
    const ecs::Entity y = world.NewEntity();
    // y joins first although x was created first, so First shows joining order and not index
    // order.
    world.Get<A>(y);
    world.Get<A>(x);
    EXPECT_FALSE(f.IsEmpty());
    EXPECT_EQ(f.First(), y);
    world.DestroyEntity(y);
    EXPECT_EQ(f.First(), x);
    world.Del<A>(x);
    EXPECT_TRUE(f.IsEmpty());
    EXPECT_EQ(f.First(), ecs::Entity{});
}

TEST(EcsFilter, OrderIsTheOrderOfJoining) {
    ecs::World world;
    ecs::Filter& f = world.Filter<ecs::Inc<A>, ecs::Exc<C>>();
    std::vector<ecs::Entity> es;
    for (int i = 0; i < 5; ++i) {
        es.push_back(world.NewEntity());
        // B keeps an entity alive when it loses A below; otherwise es[4] would end instead of just
        // leaving.
        world.Get<B>(es.back());
    }
    for (const int i : {3, 0, 4, 1, 2}) {
        world.Get<A>(es[i]);
    }
    EXPECT_EQ(Visit(f), (std::vector<ecs::Entity>{es[3], es[0], es[4], es[1], es[2]}));

    // The order starts as 3, 0, 4, 1, 2. Once 0 and 4 have left it is 3, 1, 2, and 0 then rejoins
    // behind them: 3, 1, 2, 0.
    world.Get<C>(es[0]);  // leaves
    world.Del<A>(es[4]);  // leaves
    world.Del<C>(es[0]);  // joins again, at the end
    EXPECT_EQ(Visit(f), (std::vector<ecs::Entity>{es[3], es[1], es[2], es[0]}));
    EXPECT_EQ(f.First(), es[3]);
}

// Random structural changes against a plain model: membership and order must agree after every
// step, through every pattern of holes and squeezing.
TEST(EcsFilter, AgreesWithAModelUnderRandomChanges) {
    ecs::World world;
    ecs::Filter& f = world.Filter<ecs::Inc<A, B>, ecs::Exc<C>>();
    std::vector<ecs::Entity> entities;
    std::vector<ecs::Entity> model;  // expected filter order
    // A fixed seed gives the same sequence on every run, so a reported step number can be
    // reproduced.
    std::mt19937 random(12345);

    // Restates the filter's condition through Has, so the model does not depend on the filter
    // being tested.
    const auto matches = [&](ecs::Entity e) {
        return world.Has<A>(e) && world.Has<B>(e) && !world.Has<C>(e);
    };
    // Brings the model up to date for the one entity a step touched. Joining appends and leaving
    // erases in place, so the rest keep their order; an entity that matched before and after does
    // not move.
    const auto reconcile = [&](ecs::Entity e) {
        const auto it = std::find(model.begin(), model.end(), e);
        const bool alive = world.IsAlive(e);
        if (alive && matches(e) && it == model.end()) {
            model.push_back(e);
        } else if ((!alive || !matches(e)) && it != model.end()) {
            model.erase(it);
        }
    };

    for (int step = 0; step < 4000; ++step) {
        // About one step in eight creates an entity, as does any step that finds the list empty. A
        // new entity has no components and cannot match, so the checks are skipped.
        if (entities.empty() || random() % 8 == 0) {
            entities.push_back(world.NewEntity());
            continue;
        }
        const std::size_t pick = random() % entities.size();
        const ecs::Entity e = entities[pick];
        switch (random() % 8) {
            case 0: world.Get<A>(e); break;
            case 1: world.Get<B>(e); break;
            case 2: world.Get<C>(e); break;
            case 3: world.Del<A>(e); break;
            case 4: world.Del<B>(e); break;
            case 5: world.Del<C>(e); break;
            case 6: world.DestroyEntity(e); break;
            // Changes nothing, but puts a walk over the filter at random points between the
            // changes.
            case 7: (void)Visit(f); break;
        }
        reconcile(e);
        // DestroyEntity ends the entity, and so does a Del that takes its last component. It is
        // dropped so that later picks are live.
        if (!world.IsAlive(e)) {
            entities.erase(entities.begin() + static_cast<std::ptrdiff_t>(pick));
        }
        ASSERT_EQ(f.Count(), model.size()) << "step " << step;
        ASSERT_EQ(f.First(), model.empty() ? ecs::Entity{} : model.front()) << "step " << step;
        // The whole order is compared on some steps only, which lets changes pile up between full
        // visits.
        if (step % 7 == 0) {
            ASSERT_EQ(Visit(f), model) << "step " << step;
        }
        ASSERT_EQ(f.Contains(e), std::find(model.begin(), model.end(), e) != model.end());
        for (const ecs::Entity m : model) {
            ASSERT_TRUE(f.Contains(m));
        }
    }
}

}  // namespace
