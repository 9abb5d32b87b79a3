// System lists: order of Init and Run, systems that keep state, and one-frame component types
// deleted at the end of every run of the list that marks them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ecs/Ecs.h"

namespace {

// Runs small systems in a SystemList and checks when their Init and Run are called and how long
// components of marked types last. Systems in a list pass data to one another through components:
// one puts a request on an entity and a later one reads it in the same run. The list then deletes
// the marked types after its last system, so the order of Add decides whether a request is seen at
// all.
struct Request {
    int amount;
};
struct Hit {};
struct Body {
    int received;
};

using Log = std::vector<std::string>;

class Logged : public ecs::System {
public:
    Logged(Log& log, std::string name) : log_(log), name_(std::move(name)) {}
    void Init() override { log_.push_back(name_ + ".Init"); }
    void Run() override { log_.push_back(name_ + ".Run"); }

private:
    Log& log_;
    std::string name_;
};

// Leaves Init to the base class, so it also shows that a system may do without one.
class RunOnly : public ecs::System {
public:
    explicit RunOnly(int& runs) : runs_(runs) {}
    void Run() override { ++runs_; }

private:
    int& runs_;
};

TEST(EcsSystemList, InitsOnceThenRunsInOrder) {
    ecs::World world;
    ecs::SystemList list(world);
    Log log;
    // The arguments of Add go to the system's constructor.
    list.Add<Logged>(log, "a");
    int runs = 0;
    list.Add<RunOnly>(runs);
    list.Add<Logged>(log, "b");

    list.Init();
    // The second call must add nothing to the log: a system is initialised once.
    list.Init();
    list.Run();
    list.Run();
    EXPECT_EQ(log, (Log{"a.Init", "b.Init", "a.Run", "b.Run", "a.Run", "b.Run"}));
    EXPECT_EQ(runs, 2);
}

TEST(EcsSystemList, RunInitialisesFirst) {
    ecs::World world;
    ecs::SystemList list(world);
    Log log;
    list.Add<Logged>(log, "a");
    list.Run();
    // Added after the list has already run. The next Run initialises b before any system runs and
    // does not initialise a again, hence "b.Init" ahead of the second "a.Run".
    list.Add<Logged>(log, "b");
    list.Run();
    EXPECT_EQ(log, (Log{"a.Init", "a.Run", "b.Init", "a.Run", "b.Run"}));
}

// Puts a request on the body, consumed by the next system of the same run.
class Requester : public ecs::System {
public:
    Requester(ecs::World& world, ecs::Entity body) : world_(world), body_(body) {}
    // Adds instead of assigning, so a request left over from the previous run would show as a
    // larger amount.
    void Run() override { world_.Get<Request>(body_).amount += 2; }

private:
    ecs::World& world_;
    ecs::Entity body_;
};

class Consumer : public ecs::System {
public:
    // The filter is taken once and kept by reference; the world keeps its membership current
    // between runs.
    explicit Consumer(ecs::World& world)
        : world_(world), requests_(world.Filter<ecs::Inc<Request, Body>>()) {}
    void Run() override {
        ++runs;
        for (const ecs::Entity e : requests_) {
            world_.Get<Body>(e).received += world_.Get<Request>(e).amount;
        }
    }
    int runs = 0;  // state kept between runs

private:
    ecs::World& world_;
    ecs::Filter& requests_;
};

class OneFrameTest : public testing::Test {
protected:
    // The lists refer to the world, so it has to be declared before them.
    OneFrameTest() : frame(world), physics(world) {
        body = world.NewEntity();
        world.Get<Body>(body);
        // Only the frame list marks the types. The physics list marks none, and running it must
        // therefore delete nothing.
        frame.MarkOneFrame<Request>().MarkOneFrame<Hit>();
    }

    ecs::World world;
    ecs::SystemList frame;
    ecs::SystemList physics;
    ecs::Entity body;
};

TEST_F(OneFrameTest, LiveThroughTheRunAndGoneAfterIt) {
    frame.Add<Requester>(world, body);
    Consumer& consumer = frame.Add<Consumer>(world);
    frame.Run();
    EXPECT_EQ(world.Get<Body>(body).received, 2);
    EXPECT_FALSE(world.Has<Request>(body));
    frame.Run();
    // Had the first request survived, its amount would have grown to 4 and the total to 2 + 4 = 6.
    EXPECT_EQ(world.Get<Body>(body).received, 4) << "a fresh request each run, not a sum";
    EXPECT_EQ(consumer.runs, 2);
}

TEST_F(OneFrameTest, PutBetweenRunsSurvivesUntilTheEndOfTheNextRun) {
    frame.Add<Consumer>(world);
    // Put by code outside any system, as happens between two frames; the removal comes at the end
    // of a run, so the next run still sees it.
    world.Get<Request>(body).amount = 5;
    world.Get<Hit>(body);
    physics.Run();  // another list leaves them alone
    EXPECT_TRUE(world.Has<Request>(body));
    EXPECT_TRUE(world.Has<Hit>(body));
    frame.Run();
    EXPECT_EQ(world.Get<Body>(body).received, 5);
    EXPECT_FALSE(world.Has<Request>(body));
    EXPECT_FALSE(world.Has<Hit>(body));
}

TEST_F(OneFrameTest, PutAfterItsConsumerIsLost) {
    frame.Add<Consumer>(world);
    // Added after the consumer, so each request is deleted at the end of its own run before the
    // consumer's next turn.
    frame.Add<Requester>(world, body);
    frame.Run();
    frame.Run();
    EXPECT_EQ(world.Get<Body>(body).received, 0);
}

TEST_F(OneFrameTest, EntityMadeOfOneFrameComponentsEnds) {
    const ecs::Entity request = world.NewEntity();
    world.Get<Request>(request);
    world.Get<Hit>(request);
    // The body has Hit in common with the request but also carries Body, so it outlives the
    // removal that ends the request entity.
    world.Get<Hit>(body);
    frame.Run();
    EXPECT_FALSE(world.IsAlive(request));
    EXPECT_TRUE(world.IsAlive(body));
    EXPECT_TRUE(world.Has<Body>(body));
}

TEST_F(OneFrameTest, ManyEntitiesAllCleared) {
    ecs::Filter& requests = world.Filter<ecs::Inc<Request>>();
    std::vector<ecs::Entity> carriers;
    for (int i = 0; i < 300; ++i) {
        const ecs::Entity e = world.NewEntity();
        world.Get<Body>(e);
        // Two in three get a request, 200 of the 300, so the removal meets carriers mixed with
        // entities it must leave alone.
        if (i % 3 != 0) world.Get<Request>(e);
        carriers.push_back(e);
    }
    frame.Run();
    EXPECT_TRUE(requests.IsEmpty());
    for (const ecs::Entity e : carriers) {
        EXPECT_FALSE(world.Has<Request>(e));
        // Body remains on every carrier, so losing the request does not end it.
        EXPECT_TRUE(world.IsAlive(e));
    }
}

}  // namespace
