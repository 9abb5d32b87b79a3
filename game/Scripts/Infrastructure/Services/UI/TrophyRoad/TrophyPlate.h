// One reward's plate on the trophy road's bar: placed by its percentage, growing as the marker
// nears it, faded once collected.
#pragma once

#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Handle.h"

#include "Scripts/Infrastructure/StaticData/TrophyRoad/TrophyEntity.h"

namespace engine::ui {
class Image;
class Label;
class RectTransform;
}  // namespace engine::ui

namespace Infrastructure::Services::TrophyRoad {

class TrophyPlate : public engine::Component {
public:
    engine::Handle<engine::ui::Image> TrophyImage;
    engine::Handle<engine::ui::Label> AmountText;
    engine::Handle<engine::ui::Image> MiniIcon;
    StaticData::TrophyEntity TrophyEntity;
    bool Collected = false;

    int TrophyPercentage() const { return TrophyEntity.Percentage; }
    StaticData::TrophyType TrophyType() const { return TrophyEntity.TrophyType; }

    // `totalWidthPercent` of road spans the bar from `start` to `end` (its local x).
    void Initialize(const StaticData::TrophyEntity& entity, float totalWidthPercent, float start, float end,
                    float currentPercent);
    // With the bar's left edge at road percent `left` and the marker at `current`.
    void Move(float left, float current);
    void Collect();

    float x() const;
    float scale() const;

    void VisitFields(engine::FieldReader& fields) override;
    void OnCreate() override;

private:
    float _percentageToStartScaling = 30;
    float _targetScale = 1.5f;
    float _descaleSpeed = 0.3f;
    float _totalWidthPercent = 80;
    engine::Handle<engine::ui::RectTransform> _rectTransform;
    float _startPosition = 0;
    float _endPosition = 0;
};

}  // namespace Infrastructure::Services::TrophyRoad
