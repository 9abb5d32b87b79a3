// What the three trophy reward screens share: the reward shown, its two pictures, and whether
// the player has taken it. Opening one stops the game until then.
#pragma once

#include <functional>

#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Handle.h"

#include "Scripts/Infrastructure/StaticData/TrophyRoad/TrophyEntity.h"

namespace engine::ui {
class Button;
class Canvas;
class Image;
}  // namespace engine::ui

namespace Infrastructure::Services::TrophyRoad {

class TrophyReward : public engine::Component {
public:
    engine::Handle<engine::ui::Image> MiniIcon;
    engine::Handle<engine::ui::Image> MainIcon;
    StaticData::TrophyEntity TrophyEntity;
    bool Collected = false;

    // Shows the reward with the game paused; the road fills the texts and pictures next.
    void Initialize(const StaticData::TrophyEntity& entity);
    bool isShown() const;

    void VisitFields(engine::FieldReader& fields) override;
    void OnCreate() override;

protected:
    // Taken: the game goes on.
    void Finish();
    void Hide();
    // A button of the screen's own, clicked through `onClick`.
    static void Bind(const engine::Handle<engine::ui::Button>& button, std::function<void()> onClick);

private:
    engine::Handle<engine::ui::Canvas> _canvas;
};

}  // namespace Infrastructure::Services::TrophyRoad
