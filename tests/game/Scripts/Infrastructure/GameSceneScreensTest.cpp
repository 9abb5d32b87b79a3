// The screens of the game scene, listed in one place: those its file places and those the
// installers make from their templates. A screen built but left out of the scene fails here.
// The bomb's flash is seen in the running game scene.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/ui/Ui.h"
#include "game/Scripts/Collectables/PickUpWorld.h"

#include "Scripts/GameScenes.h"
#include "Scripts/Infrastructure/Services/ScreenExplosion/ExplosionScreen.h"
#include "Scripts/Infrastructure/Services/ScreenExplosion/ScreenExplosionService.h"
#include "Scripts/Infrastructure/Services/UI/Chest/ChestScreenService.h"
#include "Scripts/Infrastructure/Services/UI/Money/MoneyScreen.h"
#include "Scripts/Infrastructure/Services/UI/Pause/DragToMoveScreenService.h"
#include "Scripts/Infrastructure/Services/UI/Pause/PauseButton.h"
#include "Scripts/Infrastructure/Services/UI/Pause/PauseMenuService.h"
#include "Scripts/Infrastructure/Services/UI/Pause/TimeScaleRevertService.h"
#include "Scripts/Infrastructure/Services/UI/PlayerBar/PlayerBarService.h"
#include "Scripts/Infrastructure/Services/UI/SkillScreen/SkillScreenService.h"

namespace GameSceneScreens {
namespace {

namespace S = Infrastructure::Services;

// Where a screen comes from: the scene file itself, or an installer that makes it from a template
// (and binds it, so it exists once the container is built; the lazily bound ones are resolved).
enum class From { SceneFile, Installer };

struct Screen {
    const char* component;  // its registered name
    From from;
    std::function<int(engine::SceneManager&)> count;  // live instances in the running scene
    std::function<void(di::Container&)> resolve;      // for lazily bound screens
};

template <class T>
Screen Placed(const char* component, From from, bool lazy = false) {
    Screen screen{component, from, [](engine::SceneManager& scene) {
                      std::vector<T*> all;
                      scene.FindAll(all, true);
                      return static_cast<int>(all.size());
                  },
                  nullptr};
    if (lazy) screen.resolve = [](di::Container& container) { container.Resolve<T>(); };
    return screen;
}

// Every screen of a run. Add a screen here when it is built.
const std::vector<Screen>& RunScreens() {
    static const std::vector<Screen> screens = {
        Placed<S::ScreenExplosion::ExplosionScreen>("ExplosionScreen", From::SceneFile),
        Placed<S::SkillScreen::SkillScreenService>("SkillScreenService", From::Installer),
        Placed<S::Money::MoneyScreen>("MoneyScreen", From::Installer),
        Placed<S::Pause::PauseButton>("PauseButton", From::Installer),
        Placed<S::Pause::PauseMenuService>("PauseMenuService", From::Installer),
        Placed<S::Pause::TimeScaleRevertService>("TimeScaleRevertService", From::Installer, true),
        Placed<S::Pause::DragToMoveScreenService>("DragToMoveScreenService", From::Installer),
        Placed<S::PlayerBar::PlayerBarService>("PlayerBarService", From::Installer),
        Placed<S::Chest::ChestScreenService>("ChestScreenService", From::Installer),
    };
    return screens;
}

engine::Json ReadAsset(const std::string& path) {
    std::ifstream file(std::filesystem::path(SURVIVOR_ASSET_DIR) / "Resources" / (path + ".json"));
    EXPECT_TRUE(file.good()) << path;
    return engine::Json::parse(file);
}

// The component types a scene node places, the templates it names included, with their counts.
void CollectComponents(const engine::Json& node, std::map<std::string, int>& types) {
    if (auto it = node.find("template"); it != node.end() && it->is_string())
        CollectComponents(ReadAsset(it->get<std::string>()), types);
    if (auto it = node.find("components"); it != node.end())
        for (const auto& c : *it)
            if (c.contains("type")) ++types[c["type"].get<std::string>()];
    if (auto it = node.find("children"); it != node.end())
        for (const auto& child : *it) CollectComponents(child, types);
}

TEST(GameSceneFile, PlacesEveryScreenThatLivesInTheSceneOnce) {
    std::map<std::string, int> types;
    CollectComponents(ReadAsset(GameScenes::kDevelopTemplate), types);
    for (const Screen& screen : RunScreens())
        if (screen.from == From::SceneFile) {
            EXPECT_EQ(types[screen.component], 1) << screen.component;
        }
}

using GameScene = GameLoopTests::GameLoopWorld;

TEST_F(GameScene, HoldsEveryScreenOfARunOnce) {
    OpenDevelop();
    for (const Screen& screen : RunScreens()) {
        if (screen.resolve) screen.resolve(Container());
        EXPECT_EQ(screen.count(rt.scene()), 1) << screen.component;
    }
    // The flash screen has made itself known to the service the bomb calls.
    EXPECT_EQ(Get<S::ScreenExplosion::ScreenExplosionService>().Screen(),
              rt.scene().FindFirst<S::ScreenExplosion::ExplosionScreen>(true));
}

using Bomb = PickUpTests::PickUpWorld;

TEST_F(Bomb, APickedUpBombFlashesTheScreenWhite) {
    engine::SceneObject* flash = engine::ui::FindByPath("ExplosionScreen/Panel");
    ASSERT_NE(flash, nullptr);
    EXPECT_FALSE(flash->activeInHierarchy());
    Place("Collectables/Bomb", {1.f, 0.f, 0.f});
    bool shown = false;
    float brightest = 0.f;
    for (int frame = 0; frame < 60; ++frame) {
        Frames(1);
        if (!flash->activeInHierarchy()) continue;
        shown = true;
        brightest = std::max(brightest, flash->GetComponent<engine::ui::Image>()->alpha());
    }
    EXPECT_TRUE(shown);
    EXPECT_GT(brightest, 0.9f) << "white across the screen";
    Seconds(1.5);
    EXPECT_FALSE(flash->activeInHierarchy()) << "and gone again";
}

}  // namespace
}  // namespace GameSceneScreens
