/*
 * Holds the open and close cycle of a reward screen: Initialize stores the entity, stops time and
 * shows the canvas, and a derived screen later calls Finish and Hide.
 */
#include "Scripts/Infrastructure/Services/UI/TrophyRoad/TrophyReward.h"

#include "engine/Engine.h"
#include "engine/ui/Ui.h"

namespace Infrastructure::Services::TrophyRoad {

void TrophyReward::VisitFields(engine::FieldReader& fields) { fields("MiniIcon", MiniIcon)("MainIcon", MainIcon); }

void TrophyReward::OnCreate() { _canvas = object().GetComponent<engine::ui::Canvas>(); }

void TrophyReward::Initialize(const StaticData::TrophyEntity& entity) {
    TrophyEntity = entity;
    engine::Time::SetScale(0.f);
    // A screen is used again for later rewards; a leftover true would end the road's wait at once.
    Collected = false;
    if (engine::ui::Canvas* canvas = _canvas.get()) canvas->SetEnabled(true);
    object().SetActive(true);
}

bool TrophyReward::isShown() const {
    const engine::ui::Canvas* canvas = _canvas.get();
    // A screen without a canvas counts as shown while its object is active.
    return object().activeInHierarchy() && (canvas == nullptr || canvas->enabled());
}

void TrophyReward::Finish() {
    Collected = true;
    engine::Time::SetScale(1.f);
}

void TrophyReward::Hide() {
    // The object stays active; only the canvas goes off.
    if (engine::ui::Canvas* canvas = _canvas.get()) canvas->SetEnabled(false);
}

void TrophyReward::Bind(const engine::Handle<engine::ui::Button>& button, std::function<void()> onClick) {
    if (engine::ui::Button* live = button.get()) live->onClick().Add(std::move(onClick));
}

}  // namespace Infrastructure::Services::TrophyRoad
