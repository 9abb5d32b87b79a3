// The trophy road on the start screen: a bar of reward plates that, on each visit to the hero
// choice, plays forward from the last collected point to the progress reached, opening a reward
// screen for every reward it passes and saving after every step.
#pragma once

#include <vector>

#include "di/Di.h"
#include "engine/Component.h"
#include "engine/Curve.h"
#include "engine/Fields.h"
#include "engine/Handle.h"
#include "engine/Routine.h"

#include "Scripts/Infrastructure/StaticData/TrophyRoad/TrophyEntity.h"

namespace engine::ui {
class CanvasGroup;
class Image;
class Label;
class RectTransform;
}  // namespace engine::ui
namespace Infrastructure::StaticData {
class TrophyConstructor;
}
namespace Infrastructure::Services {
class PersistentProgressService;
struct TrophyRoadProgress;
}  // namespace Infrastructure::Services

namespace Infrastructure::Services::TrophyRoad {

class TrophyDecorator;
class TrophyPlate;
class TrophyReward;
class TrophyPersonReward;
class TrophyMoneyReward;
class TrophySkillReward;

class TrophyRoadService : public engine::Component {
public:
    using Interfaces = di::Interfaces<>;

    static constexpr float MinimalProgress = 5;
    static constexpr const char* ChapterFormat = "Chapter {0}";

    void Construct(PersistentProgressService& persistentProgressService, TrophyPersonReward& trophyPersonReward,
                   TrophyMoneyReward& trophyMoneyReward, TrophySkillReward& trophySkillReward);

    // From the hero choice: sets the road up anew and, from 5 percent on, plays it forward.
    void Enable();
    // A debug replay of the road from its start up to 100.
    void TestShow();

    // Road percent under the marker.
    float CurrentPercent() const;
    float leftCornerPercent() const { return _leftCornerPercent; }
    bool isPlaying() const { return _collecting.running(); }
    bool isShown() const;
    const std::vector<engine::Handle<TrophyPlate>>& plates() const { return _plates; }

    void VisitFields(engine::FieldReader& fields) override;
    void OnCreate() override;
    void OnLateFrame() override;

private:
    TrophyRoadProgress& Saved() const;
    void SetUp();
    void TryReestablishProgress();
    void PreparePlates();
    void MovePlates();
    void ShowTapToStart(bool shown);
    float ConvertToSliderPercent(float percent) const { return percent / _screenPercent; }
    float GetSliderPercent() const;
    void SetFill(float fill);
    // What is collected with the marker at the current percent: up to it, but short of a
    // reward passed and not yet taken, so a save made while its screen is open keeps it.
    void UpdateCollected();
    // The first plate in list order passed and not taken.
    TrophyPlate* NextClaim(float current) const;
    // Its reward screen, filled and shown; none for a slot.
    TrophyReward* Open(TrophyPlate& plate);
    void Finish(TrophyPlate& plate);

    engine::Routine Collect();
    // One eased stretch of the road on game time; while `collecting`, rewards passed are claimed
    // one a frame and the road waits for each screen.
    engine::Routine Stretch(float duration, const engine::Curve& curve, std::function<void(float)> apply,
                            bool collecting);
    // One plate passed and not taken: its screen, waited on until taken, then the plate faded.
    engine::Routine TryClaim(float current);

    engine::Handle<engine::ui::CanvasGroup> _clickBlocker;
    engine::Handle<engine::ui::CanvasGroup> _tapToStart;
    engine::Handle<engine::ui::CanvasGroup> _trophyRoad;
    engine::Handle<engine::ui::Label> _chapterText;
    engine::Handle<engine::ui::Image> _slider;
    engine::TemplateRef _prefab;
    engine::Handle<engine::ui::RectTransform> _height;
    float _delayToStartMoving = 1;
    float _screenPercent = 80;
    float _startPercent = 30;
    float _startMovePercent = 20;
    float _startSpeedPerPercent = 0.05f;
    float _backMoveSpeedPerPercent = 0.05f;
    float _standartSpeedPerPercent = 0.05f;
    engine::Curve _startMoveCurve;
    engine::Curve _backMoveCurve;
    engine::Curve _standartMoveCurve;
    float _leftCornerPercent = 0;
    float _fill = 0;
    std::vector<engine::Handle<TrophyPlate>> _plates;

    const StaticData::TrophyConstructor* _trophyConstructor = nullptr;
    const TrophyDecorator* _trophyDecorator = nullptr;
    PersistentProgressService* _persistentProgressService = nullptr;
    TrophyPersonReward* _trophyPersonReward = nullptr;
    TrophyMoneyReward* _trophyMoneyReward = nullptr;
    TrophySkillReward* _trophySkillReward = nullptr;
    engine::RoutineHandle _collecting;
    int _shownChapter = 0;
};

}  // namespace Infrastructure::Services::TrophyRoad
