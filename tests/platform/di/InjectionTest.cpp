// Constructor and Construct injection: parameter kinds deduced from the method,
// lazy references that break cycles, base-class chains and injection by type.
#include <gtest/gtest.h>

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

// Each N is its own class under the shared interface, and the log shows when it was created and
// when it was reset.
template <int N>
class Resettable : public IResettable {
 public:
  using Interfaces = di::Interfaces<IResettable>;
  Resettable() { Record("new " + std::to_string(N)); }
  void CustomReset() override { Record("reset " + std::to_string(N)); }
};

class Stats {};
class Pool {
 public:
  Pool() { Record("new Pool"); }
};

// An object the container did not make, with every kind of parameter.
class Panel {
 public:
  // Takes a reference, a pointer, a lazy reference, a collection and the container itself.
  // Parameters share the members' names, hence this->. The collection is copied, so the panel does
  // not depend on how long the passed vector lives.
  void Construct(Stats& stats, Pool* pool, di::Lazy<Stats> lazyStats,
                 const std::vector<IResettable*>& resettables, di::Container& container) {
    this->stats = &stats;
    this->pool = pool;
    this->lazyStats = lazyStats;
    this->resettables = resettables;
    this->container = &container;
  }
  Stats* stats = nullptr;
  Pool* pool = nullptr;
  di::Lazy<Stats> lazyStats;
  std::vector<IResettable*> resettables;
  di::Container* container = nullptr;
};

class InjectionTest : public ::testing::Test {
 protected:
  // The log is shared by all tests in the process, so each starts by emptying it.
  void SetUp() override { Events().clear(); }
  di::Container container;
};

TEST_F(InjectionTest, ConstructReceivesEveryParameterKind) {
  container.Bind<Stats>();
  container.Bind<Pool>();
  // Bound as 2 then 1, so the order checks below tell binding order from numeric order.
  container.Bind<Resettable<2>>().WithInterfaces();
  container.Bind<Resettable<1>>().WithInterfaces();
  container.Build();

  Panel panel;
  // Panel is never bound: Inject fills an object that the caller owns, here one on the stack.
  container.Inject(panel);
  EXPECT_EQ(panel.stats, &container.Resolve<Stats>());
  EXPECT_EQ(panel.pool, &container.Resolve<Pool>());
  // The lazy reference must lead to the same instance as the direct one, not to a second Stats.
  EXPECT_EQ(&panel.lazyStats.Get(), &container.Resolve<Stats>());
  ASSERT_EQ(panel.resettables.size(), 2u);
  EXPECT_EQ(panel.resettables[0], static_cast<IResettable*>(&container.Resolve<Resettable<2>>()));
  EXPECT_EQ(panel.resettables[1], static_cast<IResettable*>(&container.Resolve<Resettable<1>>()));
  EXPECT_EQ(panel.container, &container);
}

TEST_F(InjectionTest, CollectionCreatesLazyMembersInBindingOrder) {
  container.Bind<Resettable<3>>().WithInterfaces();
  container.Bind<Resettable<1>>().WithInterfaces();
  container.Bind<Resettable<2>>().WithInterfaces();
  container.Build();
  // All three "new" entries come before the first "reset", because the whole collection is created
  // before the loop body starts.
  for (IResettable* r : container.ResolveAll<IResettable>()) r->CustomReset();
  EXPECT_EQ(Events(), (std::vector<std::string>{"new 3", "new 1", "new 2", "reset 3", "reset 1",
                                                "reset 2"}));
}

struct First {
  First() { Record("first"); }
};
struct Second {
  Second() { Record("second"); }
};
struct Third {
  Third() { Record("third"); }
};
// C++ does not fix the order in which function arguments are evaluated, so resolving these as
// plain call arguments could differ between compilers. The container has to set the order itself.
struct TakesThree {
  using Inject = di::Ctor<First&, Second&, Third&>;
  TakesThree(First&, Second&, Third&) {}
};

TEST_F(InjectionTest, ArgumentsAreResolvedInDeclaredOrder) {
  // Bound in reverse, so following binding order would log "third" first and fail.
  container.Bind<Third>();
  container.Bind<Second>();
  container.Bind<First>();
  container.Bind<TakesThree>().Eager();
  container.Build();
  EXPECT_EQ(Events(), (std::vector<std::string>{"first", "second", "third"}));
}

// A plain class with an empty constructor that takes its collaborators in Construct.
class World {
 public:
  World() { Record("new World"); }
  void Construct(Pool&) { Record("World.Construct"); }
};

// Pool is lazy and only Construct needs it, so it is created after World's constructor has run:
// "new World", "new Pool", "World.Construct".
TEST_F(InjectionTest, NewObjectGetsItsConstructRightAfterConstruction) {
  container.Bind<Pool>();
  container.Bind<World>().Eager();
  container.Build();
  EXPECT_EQ(Events(), (std::vector<std::string>{"new World", "new Pool", "World.Construct"}));
}

TEST_F(InjectionTest, InstancesFromOtherSourcesAreNotInjectedAgain) {
  // Logs the only expected entry. The container neither calls Construct on a given instance nor
  // creates the lazy Pool for it, even though the binding is eager.
  World existing;
  container.Bind<Pool>();
  container.Bind<World>().FromInstance(existing).Eager();
  container.Build();
  EXPECT_EQ(Events(), (std::vector<std::string>{"new World"}));
}

// Base and derived components each with their own Construct.
class Buddy {
 public:
  void Construct(Pool&) { Record("Buddy.Construct"); }
};
// Declaring Construct here hides Buddy's version from name lookup, so InjectBase tells the
// container which base to inject first.
class Healer : public Buddy {
 public:
  using InjectBase = Buddy;
  void Construct(Stats&) { Record("Healer.Construct"); }
};
// Without InjectBase, the inherited Construct is found as its own and runs once.
class Shield : public Buddy {};
// Both InjectBase and the inherited method lead to Buddy's Construct, which must still run once,
// not twice.
class Quiet : public Buddy {
 public:
  using InjectBase = Buddy;  // no Construct of its own
};
// Inherits both the alias and the method from Healer, so it behaves exactly as Healer does.
class BigHealer : public Healer {};
// Inherits InjectBase = Buddy from Healer, so the chain goes from Buddy straight to Medic and
// Healer's Construct does not run.
class Medic : public Healer {
 public:
  void Construct(Pool&, Stats&) { Record("Medic.Construct"); }
};

TEST_F(InjectionTest, BaseChainRunsEveryConstructOnceBaseFirst) {
  container.Bind<Pool>();
  container.Bind<Stats>();
  container.Build();
  // Creates Pool in advance; otherwise "new Pool" would show up in the first case's log.
  container.Resolve<Pool>();
  Events().clear();

  struct Case {
    std::function<void()> inject;
    std::vector<std::string> expected;
  };
  Healer healer;
  Shield shield;
  BigHealer bigHealer;
  Medic medic;
  Quiet quiet;
  const std::vector<Case> cases = {
      {[&] { container.Inject(healer); }, {"Buddy.Construct", "Healer.Construct"}},
      {[&] { container.Inject(shield); }, {"Buddy.Construct"}},
      {[&] { container.Inject(bigHealer); }, {"Buddy.Construct", "Healer.Construct"}},
      {[&] { container.Inject(medic); }, {"Buddy.Construct", "Medic.Construct"}},
      {[&] { container.Inject(quiet); }, {"Buddy.Construct"}},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    Events().clear();
    cases[i].inject();
    EXPECT_EQ(Events(), cases[i].expected) << "case " << i;
  }
}

// EnemyFactory -> Lazy<EnemyPool>; EnemyPool -> EnemyFactory, units -> both.
class EnemyPool;
// EnemyPool is still incomplete here, and the lazy reference works with that. Holding it does not
// create the pool, so the factory can be finished first.
class EnemyFactory {
 public:
  using Inject = di::Ctor<di::Lazy<EnemyPool>>;
  explicit EnemyFactory(di::Lazy<EnemyPool> pool) : pool(pool) { Record("new Factory"); }
  di::Lazy<EnemyPool> pool;
};
class EnemyPool {
 public:
  using Inject = di::Ctor<EnemyFactory&>;
  explicit EnemyPool(EnemyFactory& factory) : factory(factory) { Record("new Pool"); }
  EnemyFactory& factory;
};

TEST_F(InjectionTest, LazyReferenceBreaksACycleAndResolvesOnFirstUse) {
  container.Bind<EnemyFactory>();
  container.Bind<EnemyPool>();
  container.Build();
  EnemyFactory& factory = container.Resolve<EnemyFactory>();
  EXPECT_EQ(Events(), (std::vector<std::string>{"new Factory"}));
  // Creating the factory must not touch the pool; an early resolve would lead straight back to the
  // unfinished factory.
  EXPECT_FALSE(factory.pool.IsResolved());

  // Here the container creates the pool directly. The factory's lazy reference then finds that
  // instance, so "new Pool" appears once.
  EnemyPool& pool = container.Resolve<EnemyPool>();
  EXPECT_EQ(&pool.factory, &factory);
  EXPECT_EQ(&factory.pool.Get(), &pool);
  EXPECT_EQ(factory.pool.operator->(), &pool);
  EXPECT_EQ(Events(), (std::vector<std::string>{"new Factory", "new Pool"}));
}

TEST_F(InjectionTest, LazyResolutionCreatesTheServiceOnFirstUse) {
  container.Bind<EnemyFactory>();
  container.Bind<EnemyPool>();
  container.Build();
  EnemyFactory& factory = container.Resolve<EnemyFactory>();
  // Here the lazy reference itself triggers creation. The pool needs the factory, which already
  // exists and is reused, so no second "new Factory" is logged.
  EnemyPool& pool = *factory.pool;
  EXPECT_EQ(&pool.factory, &factory);
  EXPECT_EQ(Events(), (std::vector<std::string>{"new Factory", "new Pool"}));
}

TEST_F(InjectionTest, LazyToAMissingBindingFailsAtInjection) {
  // EnemyPool is left unbound. A lazy reference delays creation but not the check for a binding,
  // so the error comes when the factory is made and not at first use.
  container.Bind<EnemyFactory>();
  container.Build();
  try {
    container.Resolve<EnemyFactory>();
    FAIL() << "expected ResolveError";
  } catch (const di::ResolveError& error) {
    EXPECT_NE(std::string(error.what()).find("EnemyPool"), std::string::npos) << error.what();
  }
}

TEST_F(InjectionTest, EmptyLazyIsALogicError) {
  // Built by hand, so no container stands behind it to resolve from.
  di::Lazy<Stats> empty;
  EXPECT_THROW(empty.Get(), std::logic_error);
}

// Components as the engine hands them: a base pointer and a dynamic type.
class Component {
 public:
  virtual ~Component() = default;
};
class Hud : public Component {
 public:
  void Construct(Stats& s) { stats = &s; }
  Stats* stats = nullptr;
};
// Never registered, so InjectByType returns false for it instead of throwing.
class Decoration : public Component {};

TEST_F(InjectionTest, InjectionByDynamicTypeUsesTheRegisteredInjector) {
  ASSERT_TRUE(di::RegisterInjectable<Hud>());
  container.Bind<Stats>();
  container.Build();

  Hud hud;
  Decoration decoration;
  Component* parts[] = {&hud, &decoration};
  std::vector<bool> injected;
  for (Component* part : parts) {
    // dynamic_cast<void*> gives the address of the complete object, which is what the injector for
    // typeid(*part) expects; a base pointer may differ from it. Both need a polymorphic base,
    // hence Component's virtual destructor.
    injected.push_back(container.InjectByType(dynamic_cast<void*>(part), typeid(*part)));
  }
  EXPECT_EQ(injected, (std::vector<bool>{true, false}));
  EXPECT_EQ(hud.stats, &container.Resolve<Stats>());
}

TEST_F(InjectionTest, QueuedObjectsAreInjectedAtBuildBeforeInitialize) {
  class Machine : public di::IInitializable {
   public:
    void Initialize() override { Record("Initialize"); }
  };
  class Scene {
   public:
    void Construct(Machine&) { Record("Scene.Construct"); }
  };
  di::RegisterInjectable<Scene>();
  container.Bind<Machine>().WithInterfaces();
  Scene scene;
  // Only queued here. The object has to stay alive until Build, which is when Construct runs.
  container.QueueInject(scene);
  EXPECT_TRUE(Events().empty());
  container.Build();
  // Machine already exists when Scene.Construct receives it, but its Initialize waits until queued
  // objects have been injected.
  EXPECT_EQ(Events(), (std::vector<std::string>{"Scene.Construct", "Initialize"}));

  Scene late;
  // After Build there is nothing to wait for, so injection happens at once. The total of 3 shows
  // that Initialize did not run again.
  container.QueueInject(late);
  EXPECT_EQ(Events().back(), "Scene.Construct");
  EXPECT_EQ(Events().size(), 3u);
}

}  // namespace
