// Lifecycle: Initialize in binding order once the container is built, and the
// per-frame and physics-step ticks passed on to the ticked objects.
#include <gtest/gtest.h>

#include "EventLog.h"
#include "di/Di.h"

namespace {

using di_test::Events;
using di_test::Record;

// Runs a di::Container through Build and the tick calls and checks the outcome through an event
// log and plain counters. Probe services record one line when constructed and another when
// initialised, so a single vector comparison covers both orders. Each test binds its types on a
// fresh container, and the log is emptied first because it is not a member of the fixture.
template <int N>
class Initialised : public di::IInitializable {
 public:
  Initialised() { Record("new " + std::to_string(N)); }
  void Initialize() override { Record("init " + std::to_string(N)); }
};

class Ecs : public di::ITickable, public di::IFixedTickable {
 public:
  void Tick() override { ++ticks; }
  void FixedTick() override { ++fixedTicks; }
  int ticks = 0;
  int fixedTicks = 0;
};

class LifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override { Events().clear(); }
  di::Container container;
};

TEST_F(LifecycleTest, InitializeRunsInBindingOrderCreatingLazyServices) {
  container.Bind<Initialised<1>>().WithInterfaces().Eager();
  container.Bind<Initialised<2>>().WithInterfaces().Eager();
  container.Bind<Initialised<3>>().WithInterfaces();  // lazy, yet initialised
  container.Build();
  // All three constructors run before the first Initialize. The lazy third service is created
  // during Build as well, since there must be an object to initialise.
  EXPECT_EQ(Events(), (std::vector<std::string>{"new 1", "new 2", "new 3", "init 1", "init 2",
                                                "init 3"}));
}

TEST_F(LifecycleTest, ClassAloneBindingIsNotInitialised) {
  container.Bind<Initialised<1>>();
  container.Build();
  // Without WithInterfaces the class is not known as an IInitializable, so Build has no reason to
  // create it: even "new 1" is missing.
  EXPECT_TRUE(Events().empty());
}

TEST_F(LifecycleTest, TicksReachTheTickedObject) {
  container.Bind<Ecs>().WithInterfaces().Eager();
  container.Build();
  Ecs& ecs = container.Resolve<Ecs>();
  container.TickAll();
  container.TickAll();
  container.FixedTickAll();
  EXPECT_EQ(ecs.ticks, 2);
  EXPECT_EQ(ecs.fixedTicks, 1);
}

TEST_F(LifecycleTest, TicksBeforeBuildReachNothing) {
  container.Bind<Ecs>().WithInterfaces();
  container.TickAll();
  container.FixedTickAll();
  container.Build();
  // The early ticks are dropped, not stored and replayed once the object exists.
  EXPECT_EQ(container.Resolve<Ecs>().ticks, 0);
}

// A machine that injects objects it owns when initialised.
class State {
 public:
  void Construct(Ecs& ecs) { this->ecs = &ecs; }
  Ecs* ecs = nullptr;
};
class StateMachine : public di::IInitializable {
 public:
  using Inject = di::Ctor<di::Container&>;
  explicit StateMachine(di::Container& container) : container(container) {}
  // State is a plain member that was never bound, so nothing fills its pointer until this call,
  // which runs during Build.
  void Initialize() override { container.Inject(state); }
  di::Container& container;
  State state;
};

TEST_F(LifecycleTest, InitialisedServiceCanInjectItsOwnObjects) {
  container.Bind<Ecs>().WithInterfaces();
  container.Bind<StateMachine>().WithInterfaces();
  container.Build();
  // Addresses are compared because the injected Ecs must be the very instance that Resolve
  // returns.
  EXPECT_EQ(container.Resolve<StateMachine>().state.ecs, &container.Resolve<Ecs>());
}

}  // namespace
