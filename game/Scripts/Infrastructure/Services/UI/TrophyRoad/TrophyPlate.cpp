/*
 * Places one plate along the bar and scales it by its distance to the marker. Initialize fixes the
 * mapping from road percent to x, Move applies it on each step of the road, and Collect hands the
 * scale over to a tween. Initialize must come before Move, which divides by the width given there.
 */
#include "Scripts/Infrastructure/Services/UI/TrophyRoad/TrophyPlate.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/ui/Ui.h"
#include "tween/Tween.h"

namespace Infrastructure::Services::TrophyRoad {

ENGINE_REGISTER_COMPONENT(TrophyPlate, "TrophyPlate");

void TrophyPlate::VisitFields(engine::FieldReader& fields) {
    fields("TrophyImage", TrophyImage)("AmountText", AmountText)("MiniIcon", MiniIcon)(
        "_percentageToStartScaling", _percentageToStartScaling)("_targetScale", _targetScale)("_descaleSpeed",
                                                                                             _descaleSpeed);
}

void TrophyPlate::OnCreate() { _rectTransform = object().GetComponent<engine::ui::RectTransform>(); }

void TrophyPlate::Initialize(const StaticData::TrophyEntity& entity, float totalWidthPercent, float start, float end,
                             float currentPercent) {
    TrophyEntity = entity;
    _totalWidthPercent = totalWidthPercent;
    _startPosition = start;
    _endPosition = end;
    // A reward exactly at the current percent counts as collected: at 150, a reward at 150 is
    // taken and one at 151 is not.
    Collected = currentPercent >= static_cast<float>(entity.Percentage);
    if (!Collected)
        if (engine::ui::Image* image = TrophyImage.get()) image->SetAlpha(1.f);
}

void TrophyPlate::Move(float left, float current) {
    const auto percentage = static_cast<float>(TrophyEntity.Percentage);
    // Linear from the left edge: with a bar from 0 to 800 showing 80 percent and left at 40, a
    // reward at 60 lands at 800 * 20 / 80 = 200.
    const float x = _startPosition + (_endPosition - _startPosition) * (percentage - left) / _totalWidthPercent;
    if (engine::ui::RectTransform* rect = _rectTransform.get())
        rect->SetAnchoredPosition({x, rect->anchoredPosition().y});
    // Beyond either end of the bar a plate is not drawn.
    const bool onBar = x >= std::min(_startPosition, _endPosition) && x <= std::max(_startPosition, _endPosition);
    if (engine::ui::CanvasGroup* group = object().GetComponent<engine::ui::CanvasGroup>()) group->SetAlpha(onBar ? 1 : 0);
    if (Collected) return;
    // Growth starts _percentageToStartScaling before the reward and is full when the marker
    // reaches it. With 30 and a target of 1.5, a reward at 100 and the marker at 85 give s = 0.5
    // and a scale of 1.25.
    const float s = std::clamp(1.f - (percentage - current) / _percentageToStartScaling, 0.f, 1.f);
    const float scale = 1.f + (_targetScale - 1.f) * s;
    transform().SetLocalScale({scale, scale, scale});
}

void TrophyPlate::Collect() {
    // Set before the tween starts, since Move leaves the scale of a collected plate alone and so
    // doesn't fight the tween.
    Collected = true;
    tween::Scale(transform(), 1.f, _descaleSpeed);
    if (engine::ui::Image* image = TrophyImage.get()) tween::Fade(*image, 0.5f, _descaleSpeed);
}

float TrophyPlate::x() const {
    const engine::ui::RectTransform* rect = _rectTransform.get();
    return rect != nullptr ? rect->anchoredPosition().x : 0.f;
}

float TrophyPlate::scale() const { return transform().localScale().x; }

}  // namespace Infrastructure::Services::TrophyRoad
