// The game scene's main camera: posed by the front rig on the hero choice and by the follow rig
// during a run, so the hero stays in view and new enemies appear beyond the view's edge.
#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "engine/Renderer.h"
#include "engine/ui/Ui.h"
#include "game/Scripts/GameLoopWorld.h"
#include "Scripts/Infrastructure/Factories/EnemyFactory.h"
#include "Scripts/Infrastructure/Factories/PlayerFactory.h"
#include "Scripts/Infrastructure/Services/PlayerCamera/PlayerCameraService.h"
#include "Scripts/Infrastructure/StateMachine/States/ResetState.h"
#include "Scripts/Player/PlayerFrontCamera.h"

namespace SceneCameraTests {
namespace {

struct SceneCamera : GameLoopTests::GameLoopWorld {
  void SetUp() override {
    OpenDevelop();
    ASSERT_NE(engine::Camera::Main(), nullptr) << "the game scene brings its main camera";
  }

  engine::Camera& Main() { return *engine::Camera::Main(); }
  engine::CameraRig& FrontRig() { return *Get< ::Player::PlayerFrontCamera>().GetComponent<engine::CameraRig>(); }
  engine::CameraRig& FollowRig() {
    return *Get<Infrastructure::Services::PlayerCamera::PlayerCameraService>().GetComponent<engine::CameraRig>();
  }
  engine::Transform& Hero() { return *Get<Infrastructure::Factories::PlayerFactory>().PlayerTransform.get(); }
  engine::Renderer& HeroBody() { return *Hero().object().GetComponentInChildren<engine::Renderer>(); }

  void ExpectPosedBy(const engine::CameraRig& rig) {
    const engine::Transform& camera = Main().transform();
    const engine::Vec3 expected = rig.follow ? rig.follow->position() + rig.offset : rig.transform().position();
    EXPECT_NEAR(glm::distance(camera.position(), expected), 0.f, 1e-4f);
  }
  // Where the hero's middle shows, in viewport units.
  engine::Vec3 HeroOnScreen() { return Main().WorldToViewportPoint(HeroBody().worldBounds().center); }
};

TEST_F(SceneCamera, TheHeroChoiceShowsTheHeroFromTheFront) {
  ExpectPosedBy(FrontRig());
  EXPECT_TRUE(HeroBody().isVisible());
  const engine::Vec3 at = HeroOnScreen();
  EXPECT_GT(at.z, 0.f) << "in front of the camera";
  EXPECT_NEAR(at.x, 0.5f, 0.05f);
  // Clear of the plate at the top and the start button at the bottom.
  EXPECT_GT(at.y, 0.3f);
  EXPECT_LT(at.y, 0.7f);
  EXPECT_LT(glm::dot(Main().transform().forward(), Hero().forward()), 0.f) << "facing the hero";
}

TEST_F(SceneCamera, ARunIsFollowedFromAboveAndTheHeroChoiceTakesTheCameraBack) {
  ASSERT_TRUE(engine::ui::ClickByPath("StartScreen/TapToStart"));
  Frames(1);
  ExpectPosedBy(FollowRig());
  EXPECT_LT(Main().transform().forward().y, -0.7f) << "looking down on the ground";

  // The hero walks off: the camera keeps it in the middle of the view.
  Hero().SetPosition(Hero().position() + engine::Vec3(7.f, 0.f, 11.f));
  Frames(1);
  ExpectPosedBy(FollowRig());
  engine::Vec3 centre(0.f);
  ASSERT_TRUE(Main().ViewportPointToGround({0.5f, 0.5f}, centre));
  EXPECT_NEAR(glm::distance(centre, Hero().position()), 0.f, 1e-3f);
  EXPECT_TRUE(HeroBody().isVisible());

  Machine().Enter<Infrastructure::StateMachine::States::ResetState>();
  Frames(1);
  ExpectPosedBy(FrontRig());
}

TEST_F(SceneCamera, EnemiesAreSpawnedOnOrBeyondTheEdgeOfTheView) {
  ASSERT_TRUE(engine::ui::ClickByPath("StartScreen/TapToStart"));
  Frames(2);
  auto& enemies = Get<Infrastructure::Factories::EnemyFactory>();
  constexpr float kEdge = 0.01f;
  for (int i = 0; i < 200; ++i) {
    const engine::Vec3 point = enemies.GetRandomSpawnPoint();
    const engine::Vec3 at = Main().WorldToViewportPoint(point);
    const bool inside = at.x > kEdge && at.x < 1.f - kEdge && at.y > kEdge && at.y < 1.f - kEdge;
    EXPECT_FALSE(inside) << "spawned in plain view at (" << point.x << ", " << point.z << ")";
    // The whole edge of this view lies nearer than the spawn distance, so nothing goes past it.
    EXPECT_LE(glm::distance(point, Hero().position()), Infrastructure::Factories::EnemyFactory::MaxSpawnDistance + 1e-3f)
        << "far beyond the view";
  }
}

}  // namespace
}  // namespace SceneCameraTests
