// The engine bridge: templates instantiated with injection before they go live, the
// scene injected during the build, and templates as binding sources.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "EventLog.h"
#include "di/BindingObjects.h"
#include "di/Di.h"
#include "di/EngineBridge.h"
#include "engine/Engine.h"

namespace {

using di_test::Events;
using di_test::Record;

class Stats {
 public:
  Stats() { Record("new Stats"); }
};

// Log entries carry the scene object's name, which tells the three probes of one template apart.
// The counter catches a component that is injected twice.
class Probe : public engine::Component {
 public:
  void Construct(Stats& s) {
    stats = &s;
    ++constructs;
    Record("Construct " + object().name());
  }
  void OnCreate() override { Record("OnCreate " + object().name()); }
  Stats* stats = nullptr;
  int constructs = 0;
};

class Screen : public engine::Component {
 public:
  void Construct(Stats&) { ++constructs; }
  int constructs = 0;
};

// Has no Construct and is not registered as injectable, so injection has to pass over it without
// an error.
class Part : public engine::Component {};

class Machine : public di::IInitializable {
 public:
  void Initialize() override { Record("Initialize"); }
};

// These names must match the "type" strings in the templates that MakeRoot writes.
ENGINE_REGISTER_COMPONENT(Probe, "DiTest.Probe");
ENGINE_REGISTER_COMPONENT(Screen, "DiTest.Screen");
ENGINE_REGISTER_COMPONENT(Part, "DiTest.Part");
// Registration runs during static initialization, before any test starts, and SetUp checks the
// results.
const bool kProbeInjectable = di::RegisterInjectable<Probe>();
const bool kScreenInjectable = di::RegisterInjectable<Screen>();

class EngineBridgeTest : public ::testing::Test {
 protected:
  // Members are built in declaration order: root_ comes first, so the template files exist before
  // the runtime is given their directory. The container is declared last and so is destroyed
  // before the runtime.
  EngineBridgeTest() : root_(MakeRoot()), runtime_(Options(root_)) {}
  ~EngineBridgeTest() override { std::filesystem::remove_all(root_); }

  void SetUp() override {
    // A fatal failure in SetUp makes the framework skip the test body, so no test runs without its
    // injectors.
    ASSERT_TRUE(kProbeInjectable && kScreenInjectable);
    Events().clear();
  }

  // The test name and process id go into the directory name, so test processes running side by
  // side do not share or delete each other's files.
  static std::filesystem::path MakeRoot() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    auto root = std::filesystem::temp_directory_path() /
                (std::string("di_bridge_") + info->name() + "_" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "Resources" / "UI");
    // Hero holds three probes: one on the root, one on Gun and one on the inactive Hidden. The
    // counts of three injections and two OnCreate calls below come from this.
    Write(root, "UI/Hero", R"({"name": "Hero", "components": [{"type": "DiTest.Probe"}],
      "children": [
        {"name": "Gun", "components": [{"type": "DiTest.Probe"}]},
        {"name": "Hidden", "active": false, "components": [{"type": "DiTest.Probe"}]}]})");
    // The Part sits on an inactive child, so finding it needs a search that includes inactive
    // objects.
    Write(root, "UI/Screen", R"({"name": "Screen", "components": [{"type": "DiTest.Screen"}],
      "children": [{"name": "Panel", "active": false, "components": [{"type": "DiTest.Part"}]}]})");
    // Loads correctly but has no component, which separates "not found" from "wrong content" in
    // the error test.
    Write(root, "UI/Empty", R"({"name": "Empty"})");
    return root;
  }

  // Takes the path as the container code uses it, without root or extension: "UI/Hero" becomes
  // Resources/UI/Hero.json. The directories must exist already, since ofstream does not create
  // them. The temporary stream closes at the end of the statement, so the text is on disk on
  // return.
  static void Write(const std::filesystem::path& root, const std::string& path,
                    const std::string& text) {
    std::ofstream(root / "Resources" / (path + ".json")) << text;
  }

  static engine::RuntimeOptions Options(const std::filesystem::path& root) {
    engine::RuntimeOptions options;
    options.assetRoot = root.string();
    return options;
  }

  std::filesystem::path root_;
  engine::Runtime runtime_;
  di::Container container;
};

// Keeps events that start with the prefix, in order. Searching backwards from position 0 can only
// match at the start, so "OnCreate" keeps "OnCreate Hero" but not an entry with the word further
// in.
std::vector<std::string> Only(const std::string& prefix) {
  std::vector<std::string> kept;
  for (const std::string& event : Events()) {
    if (event.rfind(prefix, 0) == 0) kept.push_back(event);
  }
  return kept;
}

TEST_F(EngineBridgeTest, InstantiateInjectsEveryComponentBeforeTheObjectGoesLive) {
  container.Bind<Stats>();
  container.Build();
  bool hookSawInjected = false;
  engine::InstantiateArgs args;
  // The hook runs before activation and looks at the root's probe; a set pointer proves that
  // injection came earlier still.
  args.beforeActivate = [&](engine::SceneObject& object) {
    hookSawInjected = object.GetComponent<Probe>()->stats != nullptr;
  };
  engine::SceneObject& hero = di::Instantiate(container, "UI/Hero", args);

  EXPECT_TRUE(hookSawInjected);
  // Guards the begin() + 4 below, which would run past the end of a shorter log.
  ASSERT_GE(Events().size(), 4u);
  // Stats is lazy, so the first probe's Construct creates it; the rest follow parent first, then
  // children in template order.
  EXPECT_EQ(std::vector<std::string>(Events().begin(), Events().begin() + 4),
            (std::vector<std::string>{"new Stats", "Construct Hero", "Construct Gun",
                                      "Construct Hidden"}));
  EXPECT_EQ(Only("OnCreate").size(), 2u);  // the inactive child is injected, not created
  std::vector<Probe*> probes;
  // Passing true includes the inactive Hidden, without which only two probes would be found.
  hero.GetComponentsInChildren(probes, true);
  ASSERT_EQ(probes.size(), 3u);
  for (Probe* probe : probes) {
    EXPECT_EQ(probe->stats, &container.Resolve<Stats>());
    EXPECT_EQ(probe->constructs, 1);
  }
}

TEST_F(EngineBridgeTest, FailedInjectionLeavesNoCopyInTheScene) {
  container.Build();  // Stats is not bound
  // The failure comes from a probe's Construct, so the count is compared around the call to show
  // that no half-injected object stays behind.
  const size_t before = runtime_.scene().objectCount();
  EXPECT_THROW(di::Instantiate(container, "UI/Hero"), di::ResolveError);
  EXPECT_EQ(runtime_.scene().objectCount(), before);
}

TEST_F(EngineBridgeTest, BuildForSceneInjectsSceneComponentsBeforeInitialize) {
  engine::SceneObject& boot = runtime_.scene().CreateObject("Boot");
  boot.AddComponent<Probe>();
  boot.AddComponent<Part>();
  // Inactive objects are injected along with active ones, hence "Construct Off" in the expected
  // order.
  engine::SceneObject& off = runtime_.scene().CreateObject("Off");
  off.SetActive(false);
  off.AddComponent<Probe>();

  container.Bind<Stats>().Eager();
  // Not marked eager, yet Initialize is expected from the build alone, after the scene's
  // components have been injected.
  container.Bind<Machine>().WithInterfaces();
  di::BuildForScene(container, runtime_.scene());

  std::vector<std::string> order;
  for (const std::string& event : Events()) {
    // OnCreate entries are left out because the test only fixes the order of creation, injection
    // and Initialize.
    if (event.rfind("OnCreate", 0) != 0) order.push_back(event);
  }
  EXPECT_EQ(order, (std::vector<std::string>{"new Stats", "Construct Boot", "Construct Off",
                                             "Initialize"}));
}

TEST_F(EngineBridgeTest, TemplateSourceMakesOneInjectedInstanceSharedByPicks) {
  container.Bind<Stats>();
  container.Bind<Screen>().Eager().FromFunction(di::NewTemplate<Screen>("UI/Screen"));
  // Part has no template of its own: it is picked from the Screen that the binding above
  // instantiates.
  container.Bind<Part>().FromBinding<Screen>([](Screen& screen) {
    return screen.object().GetComponentInChildren<Part>(true);
  });
  container.Build();

  Screen& screen = container.Resolve<Screen>();
  EXPECT_EQ(screen.constructs, 1);
  engine::SceneObject& panel = container.Resolve<Part>().object();
  EXPECT_EQ(panel.name(), "Panel");
  EXPECT_EQ(&panel.transform().parent()->object(), &screen.object());
  // Two objects are Screen and its Panel. Instantiating the template again for Part would have
  // left four.
  EXPECT_EQ(runtime_.scene().objectCount(), 2u);
}

// A front end finds screens among the objects made for bindings, with the container that made
// them; objects gone are dropped as new ones come.
TEST_F(EngineBridgeTest, TemplateSourceListsTheObjectsItMade) {
  container.Bind<Stats>();
  container.Bind<Screen>().FromFunction(di::NewTemplate<Screen>("UI/Screen"));
  container.Build();
  // The binding is lazy, so Build makes no object, and the runtime has no record of made objects
  // until the first one appears.
  EXPECT_EQ(runtime_.FindExtension<di::BindingObjects>(), nullptr) << "nothing made yet";
  Screen& screen = container.Resolve<Screen>();
  // Held by reference, so the checks after the second container resolves see the updated list.
  const auto& made = di::BindingObjects::Of(runtime_).made;
  ASSERT_EQ(made.size(), 1u);
  EXPECT_EQ(made[0].container, &container);
  EXPECT_EQ(made[0].object.get(), &screen.object());

  // The entry for this object is dropped when the next one is added: the list then has size 1, not
  // 2, and its container is the new one.
  engine::DestroyImmediate(screen.object());
  di::Container other;
  other.Bind<Stats>();
  other.Bind<Screen>().FromFunction(di::NewTemplate<Screen>("UI/Screen"));
  other.Build();
  Screen& again = other.Resolve<Screen>();
  ASSERT_EQ(made.size(), 1u);
  EXPECT_EQ(made[0].container, &other);
  EXPECT_EQ(made[0].object.get(), &again.object());
  // Serial numbers go on rising when old entries are dropped, so a new object in the same slot can
  // be told from the old one.
  EXPECT_GT(made[0].serial, 1u);
}

TEST_F(EngineBridgeTest, TemplateSourceErrorsNameThePathAndTheType) {
  struct Case {
    const char* path;
    std::string mentions;
  };
  // No file is written for UI/Nope, so loading fails; UI/Empty loads and then lacks the component.
  // The two messages must differ.
  const std::vector<Case> cases = {
      {"UI/Nope", "template \"UI/Nope\" for '(anonymous namespace)::Screen' failed to load"},
      {"UI/Empty", "template \"UI/Empty\" has no '(anonymous namespace)::Screen' component"},
  };
  for (const Case& test : cases) {
    // A fresh container per case, because a class can be bound only once in each.
    di::Container local;
    local.Bind<Stats>();
    local.Bind<Screen>().FromFunction(di::NewTemplate<Screen>(test.path));
    local.Build();
    const size_t before = runtime_.scene().objectCount();
    try {
      local.Resolve<Screen>();
      // Not fatal, unlike FAIL, so the remaining case still runs.
      ADD_FAILURE() << test.path << ": expected ResolveError";
    } catch (const di::ResolveError& error) {
      EXPECT_NE(std::string(error.what()).find(test.mentions), std::string::npos)
          << error.what();
    }
    // This matters most for UI/Empty, where the template does load and nothing of it may remain.
    EXPECT_EQ(runtime_.scene().objectCount(), before) << test.path;
  }
}

}  // namespace
