/*
 * Checks tweens that drive UI components and a renderer's colour, again by stepping frames and
 * comparing with values worked out from elapsed time. The UI fixture puts an image, a canvas group
 * and a rect on one object, so tests can tell tweens apart by component as well as by property.
 * The renderer test builds its own runtime and object.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Renderer.h"
#include "engine/ui/Ui.h"
#include "tween/Tween.h"

namespace {

using tween::Ease;

// The runtime comes first because the object and its components are created while the members
// initialise.
struct UiTweenTest : ::testing::Test {
    engine::Runtime runtime;
    engine::SceneObject& object = engine::CreateObject("panel");
    engine::ui::Image& image = object.AddComponent<engine::ui::Image>();
    engine::ui::CanvasGroup& group = object.AddComponent<engine::ui::CanvasGroup>();
    engine::ui::RectTransform& rect = object.AddComponent<engine::ui::RectTransform>();

    void Frames(int n, float dt = 0.1f) {
        for (int i = 0; i < n; ++i) runtime.Frame(dt);
    }
};

TEST_F(UiTweenTest, CanvasGroupFadesOnRealTimeWhilePaused) {
    group.SetAlpha(0);
    bool clickable = false;
    tween::Fade(group, 0.7f, 0.6f).SetEase(Ease::Linear).SetDelay(2).SetUnscaled().OnComplete([&] { clickable = true; });
    engine::Time::SetScale(0);
    // Twenty frames use up just the 2 s delay, so alpha is still 0. Three more are half of the 0.6
    // s fade: 0.7 * 0.5 = 0.35.
    Frames(20);
    EXPECT_NEAR(group.alpha(), 0, 1e-5);
    Frames(3);
    EXPECT_NEAR(group.alpha(), 0.35f, 1e-4);
    Frames(3);
    EXPECT_NEAR(group.alpha(), 0.7f, 1e-4);
    EXPECT_TRUE(clickable);
}

TEST_F(UiTweenTest, ImageFillColourAndFadeAreSeparateProperties) {
    image.SetColor({1, 1, 1, 1});
    image.SetFillAmount(1);
    tween::FillAmount(image, 0, 1).SetEase(Ease::Linear);
    tween::ColorTo(image, {1, 0, 0, 1}, 1).SetEase(Ease::Linear);
    tween::Fade(image, 0, 1).SetEase(Ease::Linear);
    Frames(5);
    EXPECT_NEAR(image.fillAmount(), 0.5f, 1e-4);
    EXPECT_NEAR(image.color().g, 0.5f, 1e-4);
    Frames(5);
    EXPECT_NEAR(image.fillAmount(), 0, 1e-4);
    EXPECT_NEAR(image.color().g, 0, 1e-4);
    EXPECT_NEAR(image.color().a, 0, 1e-2);  // both write alpha: the fade runs last
}

TEST_F(UiTweenTest, ANewFadeOfTheSameImageRestartsFromWhereTheOldOneWas) {
    image.SetAlpha(0);
    auto flash = tween::Fade(image, 1, 0.5f).SetEase(Ease::Linear);
    Frames(2);  // alpha 0.4
    auto again = tween::Fade(image, 1, 0.5f).SetEase(Ease::Linear);
    Frames(1);
    EXPECT_FALSE(flash.IsActive());
    // The new fade starts at 0.4 and covers 0.1 / 0.5 = 0.2 of the remaining 0.6, giving 0.52. The
    // old one, left running, would be at 0.6.
    EXPECT_NEAR(image.alpha(), 0.4f + 0.6f * 0.2f, 1e-4);
}

TEST_F(UiTweenTest, KillByComponentAndDeathOfTheComponent) {
    auto fill = tween::FillAmount(image, 0, 1);
    auto fade = tween::Fade(group, 0, 1);
    // The target is the component, not its object, so the canvas group's fade on the same object
    // goes on until the object is destroyed.
    tween::Kill(&image);
    Frames(2);
    EXPECT_FALSE(fill.IsActive());
    EXPECT_TRUE(fade.IsActive());
    engine::DestroyImmediate(object);
    Frames(1);
    EXPECT_FALSE(fade.IsActive());
}

TEST_F(UiTweenTest, AnchoredMovesWithAnOvershootingEase) {
    rect.SetAnchoredPosition({-5, 3});
    tween::MoveAnchoredX(rect, 0, 1).SetEase(Ease::OutBack);
    Frames(7);
    EXPECT_GT(rect.anchoredPosition().x, 0);  // past the end on the way in
    EXPECT_EQ(rect.anchoredPosition().y, 3);
    Frames(3);
    EXPECT_NEAR(rect.anchoredPosition().x, 0, 1e-4);
    // Starts from (0, 3), so each loop adds (2, 1); after one and a half loops the position is (3,
    // 4.5).
    tween::MoveAnchored(rect, {2, 4}, 1).SetEase(Ease::Linear).SetLoops(2, tween::LoopType::Incremental);
    Frames(15);
    EXPECT_NEAR(rect.anchoredPosition().x, 3, 1e-4);
    EXPECT_NEAR(rect.anchoredPosition().y, 4.5f, 1e-4);
}

}  // namespace

namespace {

TEST(RendererTween, ZoneAppearsAndIsKilledByItsSprite) {
    engine::Runtime runtime;
    auto& zone = engine::CreateObject("zone");
    auto& sprite = zone.AddComponent<engine::Renderer>();
    sprite.SetColor({1, 0, 0, 0});
    // Colour channels above 1 are allowed on sprites.
    auto appear = tween::ColorTo(sprite, {255, 255, 255, 1}, 0.3f).SetEase(tween::Ease::Linear);
    auto turn = tween::Rotate(zone.transform(), {0, 180, 0}, 3).SetLoops(-1, tween::LoopType::Incremental);
    runtime.Frame(0.1f);
    // A third of the 0.3 s has passed, and 255 / 3 = 85.
    EXPECT_NEAR(sprite.color().g, 85, 1e-2);
    tween::Kill(&sprite);
    // The turn belongs to the transform, so killing by sprite does not reach it.
    tween::Kill(&zone.transform());
    runtime.Frame(0.1f);
    EXPECT_FALSE(appear.IsActive());
    EXPECT_FALSE(turn.IsActive());
    // Unchanged after another frame; a tween still running would have brought it to 170.
    EXPECT_NEAR(sprite.color().g, 85, 1e-2);
}

}  // namespace
