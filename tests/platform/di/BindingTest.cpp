// Bindings: one instance per bound class whatever contract reaches it, eager and
// lazy creation, and the sources an instance can come from.
#include <gtest/gtest.h>

#include <memory>

#include "EventLog.h"
#include "di/Di.h"

namespace {

using di_test::Events;
using di_test::Record;

class IResettable {
 public:
  virtual ~IResettable() = default;
  virtual void CustomReset() = 0;
};

// IControl is the second base of Lightning below, which is what makes the address checks in the
// first test worthwhile.
class IControl {
 public:
  virtual ~IControl() = default;
  virtual void Enable() = 0;
};

// With two polymorphic bases, the IControl part of a Lightning normally sits at a different
// address from the object itself. A contract lookup therefore has to apply a real base conversion;
// handing out one raw pointer for both interfaces would break the second.
class Lightning : public IResettable, public IControl {
 public:
  using Interfaces = di::Interfaces<IResettable, IControl>;
  void CustomReset() override {}
  void Enable() override {}
};

// The Interfaces alias only says what WithInterfaces() can expose. Tests bind this class with and
// without that call to show that the alias on its own exposes nothing.
class Plain : public IResettable {
 public:
  using Interfaces = di::Interfaces<IResettable>;
  void CustomReset() override {}
};

// Has no Interfaces alias, so the binding itself has to name the interface.
class Undeclared : public IResettable {
 public:
  void CustomReset() override {}
};

// Each N gives a separate type and so a separate binding, and N appears in the log: Service<3>
// records "new 3" and later "delete 3".
template <int N>
class Service {
 public:
  Service() { Record("new " + std::to_string(N)); }
  ~Service() { Record("delete " + std::to_string(N)); }
};

// Inject lists the constructor's parameters for the container. Service<2> is logged before the
// body here runs, because the argument must exist first.
class NeedsTwo {
 public:
  using Inject = di::Ctor<Service<2>&>;
  explicit NeedsTwo(Service<2>&) { Record("new NeedsTwo"); }
};

class BindingTest : public ::testing::Test {
 protected:
  // The event list is one static shared by all tests in the process, so leftovers must go first.
  // They include "delete" entries written when the previous fixture's container is destroyed,
  // after that test's own checks have run.
  void SetUp() override { Events().clear(); }
  di::Container container;
};

TEST_F(BindingTest, OneInstanceAcrossEveryContract) {
  container.Bind<Lightning>().WithInterfaces();
  container.Build();
  Lightning& self = container.Resolve<Lightning>();
  // The cast converts the known object to the interface, so the comparison is between two pointers
  // to the same base part.
  EXPECT_EQ(&container.Resolve<IResettable>(), static_cast<IResettable*>(&self));
  EXPECT_EQ(&container.Resolve<IControl>(), static_cast<IControl*>(&self));
  EXPECT_EQ(&container.Resolve<Lightning>(), &self);
  // A fatal check, because the next line indexes element 0. Two entries here would mean the
  // instance was listed once per contract.
  ASSERT_EQ(container.ResolveAll<IResettable>().size(), 1u);
  EXPECT_EQ(container.ResolveAll<IResettable>()[0], static_cast<IResettable*>(&self));
}

TEST_F(BindingTest, ClassAloneIsNotReachableByItsInterfaces) {
  container.Bind<Plain>();
  container.Build();
  // Resolving by class succeeds first, so the failures below concern only the interface and not a
  // broken binding.
  container.Resolve<Plain>();
  EXPECT_THROW(container.Resolve<IResettable>(), di::ResolveError);
  // With no match, a single resolve throws but a collection is simply empty.
  EXPECT_TRUE(container.ResolveAll<IResettable>().empty());
}

TEST_F(BindingTest, InterfacesListedAtTheBindingAreExposedToo) {
  container.Bind<Undeclared>().WithInterfaces<IResettable>();
  container.Build();
  EXPECT_EQ(&container.Resolve<IResettable>(),
            static_cast<IResettable*>(&container.Resolve<Undeclared>()));
}

TEST_F(BindingTest, EagerBindingsAreCreatedAtBuildInBindingOrder) {
  container.Bind<Service<3>>().Eager();
  // The one lazy binding in the group: "new 1" must be absent after Build. The others run 3, 4, 2,
  // an order that sorting by number could not produce.
  container.Bind<Service<1>>();
  container.Bind<Service<4>>().Eager();
  container.Bind<Service<2>>().Eager();
  // Bind only registers, even for eager bindings; creation waits for Build.
  EXPECT_TRUE(Events().empty());
  container.Build();
  EXPECT_EQ(Events(), (std::vector<std::string>{"new 3", "new 4", "new 2"}));
}

// NeedsTwo is first in line but needs Service<2>, which is lazy and bound last. Building NeedsTwo
// pulls it forward, giving "new 2", "new NeedsTwo", and only then the next eager binding, "new 1".
TEST_F(BindingTest, EagerCollaboratorsAreCreatedFirst) {
  container.Bind<NeedsTwo>().Eager();
  container.Bind<Service<1>>().Eager();
  container.Bind<Service<2>>();
  container.Build();
  EXPECT_EQ(Events(), (std::vector<std::string>{"new 2", "new NeedsTwo", "new 1"}));
}

TEST_F(BindingTest, LazyBindingIsCreatedOnFirstResolveOnly) {
  container.Bind<Service<1>>();
  container.Build();
  EXPECT_TRUE(Events().empty());
  Service<1>& first = container.Resolve<Service<1>>();
  EXPECT_EQ(&container.Resolve<Service<1>>(), &first);
  EXPECT_EQ(Events(), (std::vector<std::string>{"new 1"}));
}

TEST_F(BindingTest, OwnedInstancesAreReleasedNewestFirst) {
  {
    // The inner scope destroys the container before the log is checked, so the "delete" entries
    // are already there.
    di::Container local;
    local.Bind<Service<1>>().Eager();
    local.Bind<Service<2>>().Eager();
    local.Build();
  }
  EXPECT_EQ(Events(), (std::vector<std::string>{"new 1", "new 2", "delete 2", "delete 1"}));
}

TEST_F(BindingTest, InstanceIsUsedAsGivenAndNotOwned) {
  // This declaration itself writes the single "new 1" expected below; a second entry would mean
  // the container built its own. The object is also destroyed before the fixture's container,
  // which must not release it.
  Service<1> existing;
  container.Bind<Service<1>>().FromInstance(existing);
  container.Build();
  EXPECT_EQ(&container.Resolve<Service<1>>(), &existing);
  EXPECT_EQ(Events(), (std::vector<std::string>{"new 1"}));
}

TEST_F(BindingTest, MissingInstanceAtInstallTimeIsAnError) {
  // A typed null pointer stands for a failed lookup. The error comes from FromInstance itself, so
  // Build is not needed to see it.
  Service<1>* notFound = nullptr;
  try {
    container.Bind<Service<1>>().FromInstance(notFound);
    FAIL() << "expected ResolveError";
  } catch (const di::ResolveError& error) {
    EXPECT_NE(std::string(error.what()).find("Service<1>"), std::string::npos) << error.what();
  }
}

TEST_F(BindingTest, FunctionSourceRunsOnceWhenNeeded) {
  int calls = 0;
  Service<1> asset;
  // The explicit reference return type matters: without it the lambda would return a copy of
  // asset, and the address check below could not hold.
  container.Bind<Service<1>>().FromFunction([&]() -> Service<1>& {
    ++calls;
    return asset;
  });
  container.Build();
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(&container.Resolve<Service<1>>(), &asset);
  // The second resolve reuses the first result, so the count stays at 1.
  container.Resolve<Service<1>>();
  EXPECT_EQ(calls, 1);
}

TEST_F(BindingTest, FunctionSourceReturningOwnershipIsKeptAndReleased) {
  {
    di::Container local;
    // The two sources differ on purpose: one takes the container and returns a unique_ptr, the
    // other takes nothing and returns a shared_ptr. Both hand ownership over, and release runs in
    // reverse order of creation.
    local.Bind<Service<1>>().FromFunction([](di::Container&) {
      return std::make_unique<Service<1>>();
    });
    local.Bind<Service<2>>().FromFunction([] { return std::make_shared<Service<2>>(); });
    local.Build();
    local.Resolve<Service<1>>();
    local.Resolve<Service<2>>();
    EXPECT_EQ(Events(), (std::vector<std::string>{"new 1", "new 2"}));
  }
  EXPECT_EQ(Events(), (std::vector<std::string>{"new 1", "new 2", "delete 2", "delete 1"}));
}

TEST_F(BindingTest, FunctionSourceGivingNothingNamesTheType) {
  // The binding is lazy, so Build passes and the null result is only found when Resolve runs the
  // function.
  container.Bind<Service<7>>().FromFunction([]() -> Service<7>* { return nullptr; });
  container.Build();
  try {
    container.Resolve<Service<7>>();
    FAIL() << "expected ResolveError";
  } catch (const di::ResolveError& error) {
    EXPECT_NE(std::string(error.what()).find("Service<7>"), std::string::npos) << error.what();
  }
}

// Holds its Plain by value, so a pick returns an address inside the Screen and the part lives
// exactly as long as its owner.
struct Screen {
  Plain part;
};

TEST_F(BindingTest, InstanceCanBePickedFromAnotherBinding) {
  container.Bind<Screen>();
  // The pick returns a pointer into the resolved Screen. The address checks below would fail if
  // the container made a separate Plain, and the interface contract must lead to the same part.
  container.Bind<Plain>().WithInterfaces().FromBinding<Screen>([](Screen& s) { return &s.part; });
  container.Build();
  EXPECT_EQ(&container.Resolve<Plain>(), &container.Resolve<Screen>().part);
  EXPECT_EQ(&container.Resolve<IResettable>(),
            static_cast<IResettable*>(&container.Resolve<Screen>().part));
}

TEST_F(BindingTest, EagerBindingResolvedFromALazyOneCreatesItAtBuild) {
  struct Start {
    Start() { Record("new Start"); }
    Plain trophies;
  };
  container.Bind<Start>();
  // Start is lazy, but the eager Plain can only be obtained from it, so Build creates Start too.
  // This pick returns a reference, where the previous test used a pointer.
  container.Bind<Plain>().Eager().FromBinding<Start>([](Start& s) -> Plain& { return s.trophies; });
  container.Build();
  EXPECT_EQ(Events(), (std::vector<std::string>{"new Start"}));
}

TEST_F(BindingTest, ContainerResolvesToItself) {
  container.Build();
  EXPECT_EQ(&container.Resolve<di::Container>(), &container);
}

// Each installer adds one eager service and one class exposed as IResettable, so the order of the
// two installers shows both in the log and in ResolveAll.
class FirstInstaller : public di::Installer {
 public:
  void InstallBindings(di::Container& c) override {
    c.Bind<Service<1>>().Eager();
    c.Bind<Lightning>().WithInterfaces();
  }
};

class SecondInstaller : public di::Installer {
 public:
  void InstallBindings(di::Container& c) override {
    c.Bind<Service<2>>().Eager();
    c.Bind<Plain>().WithInterfaces();
  }
};

TEST_F(BindingTest, InstallersComposeInTheOrderRun) {
  FirstInstaller first;
  SecondInstaller second;
  container.Install(first);
  container.Install(second);
  container.Build();
  EXPECT_EQ(Events(), (std::vector<std::string>{"new 1", "new 2"}));
  // Lightning and Plain are lazy and may not exist yet; the collection still lists them in binding
  // order, across installers.
  std::vector<IResettable*> resettables = container.ResolveAll<IResettable>();
  ASSERT_EQ(resettables.size(), 2u);
  EXPECT_EQ(resettables[0], static_cast<IResettable*>(&container.Resolve<Lightning>()));
  EXPECT_EQ(resettables[1], static_cast<IResettable*>(&container.Resolve<Plain>()));
}

}  // namespace
