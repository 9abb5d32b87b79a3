/*
 * Plays the player's progress along the road and hands out the rewards it passes. Enable rebuilds
 * the plates from the saved progress and starts Collect, which moves the marker in three stretches
 * and, in the first and last, opens a reward screen for each plate reached. The position is the
 * left edge's percent plus the filled part of the bar, and the plates and chapter text follow from
 * it. CollectedProgress is the saved point up to which rewards are taken; it is kept just below an
 * unclaimed one, so an interrupted run resumes there.
 */
#include "Scripts/Infrastructure/Services/UI/TrophyRoad/TrophyRoadService.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "engine/Engine.h"
#include "engine/ui/Ui.h"

#include "Scripts/Infrastructure/AssetData/AssetPath.h"
#include "Scripts/Infrastructure/Services/SaveLoad/PersistentProgressService.h"
#include "Scripts/Infrastructure/Services/UI/TrophyRoad/TrophyDecorator.h"
#include "Scripts/Infrastructure/Services/UI/TrophyRoad/TrophyMoneyReward.h"
#include "Scripts/Infrastructure/Services/UI/TrophyRoad/TrophyPersonReward.h"
#include "Scripts/Infrastructure/Services/UI/TrophyRoad/TrophyPlate.h"
#include "Scripts/Infrastructure/Services/UI/TrophyRoad/TrophySkillReward.h"
#include "Scripts/Infrastructure/StaticData/TrophyRoad/TrophyConstructor.h"

namespace Infrastructure::Services::TrophyRoad {

ENGINE_REGISTER_COMPONENT(TrophyRoadService, "TrophyRoadService");
[[maybe_unused]] static const bool kTrophyRoadServiceInjectable = di::RegisterInjectable<TrophyRoadService>();

using StaticData::TrophyEntity;
using StaticData::TrophyType;

namespace {
// No curve set means linear movement.
float Ease(const engine::Curve& curve, float t) { return curve.empty() ? t : curve.Evaluate(t); }

void SetGroup(const engine::Handle<engine::ui::CanvasGroup>& group, float alpha, bool interactive) {
    if (engine::ui::CanvasGroup* live = group.get()) {
        live->SetAlpha(alpha);
        live->SetInteractable(interactive);
        live->SetBlocksRaycasts(interactive);
    }
}
}  // namespace

void TrophyRoadService::VisitFields(engine::FieldReader& fields) {
    fields("_clickBlocker", _clickBlocker)("_tapToStart", _tapToStart)("_chapterText", _chapterText)(
        "_slider", _slider)("_prefab", _prefab)("_height", _height)("_delayToStartMoving", _delayToStartMoving)(
        "_screenPercent", _screenPercent)("_startPercent", _startPercent)("_startMovePercent", _startMovePercent)(
        "_startSpeedPerPercent", _startSpeedPerPercent)("_backMoveSpeedPerPercent", _backMoveSpeedPerPercent)(
        "_standartSpeedPerPercent", _standartSpeedPerPercent)("_startMoveCurve", _startMoveCurve)(
        "_backMoveCurve", _backMoveCurve)("_standartMoveCurve", _standartMoveCurve);
}

void TrophyRoadService::Construct(PersistentProgressService& persistentProgressService,
                                  TrophyPersonReward& trophyPersonReward, TrophyMoneyReward& trophyMoneyReward,
                                  TrophySkillReward& trophySkillReward) {
    _persistentProgressService = &persistentProgressService;
    _trophyPersonReward = &trophyPersonReward;
    _trophyMoneyReward = &trophyMoneyReward;
    _trophySkillReward = &trophySkillReward;
}

void TrophyRoadService::OnCreate() {
    _trophyRoad = object().GetComponent<engine::ui::CanvasGroup>();
    auto& resources = engine::Resources::Shared();
    _trophyConstructor = &resources.Load<StaticData::TrophyConstructor>(AssetData::AssetPath::TrophyConstructor);
    _trophyDecorator = &resources.Load<TrophyDecorator>(AssetData::AssetPath::TrophyDecorator);
    // The plates divide by this value in TrophyPlate::Move.
    if (_screenPercent <= 0) throw engine::LoadError("TrophyRoadService: field '_screenPercent' must be above 0");
}

// A reference into the progress itself, so writes through it change what SaveProgress stores.
TrophyRoadProgress& TrophyRoadService::Saved() const { return _persistentProgressService->Progress().TrophyRoadProgress; }

// The marker's distance from the left edge: a fill of 0.5 with 80 percent on screen is 40.
float TrophyRoadService::GetSliderPercent() const { return _fill * _screenPercent; }

float TrophyRoadService::CurrentPercent() const { return _leftCornerPercent + GetSliderPercent(); }

// _fill is kept even without a slider picture, because the marker's position is computed from it.
void TrophyRoadService::SetFill(float fill) {
    _fill = fill;
    if (engine::ui::Image* slider = _slider.get()) slider->SetFillAmount(fill);
}

bool TrophyRoadService::isShown() const {
    const engine::ui::CanvasGroup* group = _trophyRoad.get();
    return object().activeInHierarchy() && (group == nullptr || group->alpha() > 0);
}

// The prompt and the click blocker are opposites: while rewards are being collected the blocker
// catches the taps.
void TrophyRoadService::ShowTapToStart(bool shown) {
    SetGroup(_tapToStart, shown ? 1.f : 0.f, shown);
    if (engine::ui::CanvasGroup* blocker = _clickBlocker.get()) blocker->SetBlocksRaycasts(!shown);
}

// Set up on every visit, not only when the panel's object is switched on: the start screen
// stays switched on between runs, and plates made once would miss every later reward.
void TrophyRoadService::Enable() {
    if (_persistentProgressService == nullptr) return;
    // Stops a Collect still running from the last visit before SetUp replaces the plates it walks
    // over.
    StopAllRoutines();
    SetUp();
    if (Saved().Progress >= MinimalProgress) _collecting = StartRoutine(Collect());
}

void TrophyRoadService::TestShow() {
    if (_persistentProgressService == nullptr) return;
    StopAllRoutines();
    // Overwrites the real progress, so that one whole chapter from 0 to 100 is played.
    Saved().Progress = 100;
    Saved().CollectedProgress = 0;
    SetUp();
    // Initialize marks a reward at 0 as collected when the saved point is 0; this makes it
    // claimable as well.
    for (const auto& handle : _plates)
        if (TrophyPlate* plate = handle.get()) plate->Collected = false;
    _collecting = StartRoutine(Collect());
}

// Fills in the road for a save that has a level but no road progress. Level 3 gives 300 percent,
// with the hero variants up to there marked as owned. A progress other than 0 is left alone, so
// this doesn't repeat.
void TrophyRoadService::TryReestablishProgress() {
    TrophyRoadProgress& saved = Saved();
    const int level = _persistentProgressService->Progress().GameStats.CurrentLevel;
    if (level <= 0 || saved.Progress != 0) return;
    saved.Progress = static_cast<float>(level) * 100;
    auto& owned = _persistentProgressService->Progress().PurchasedVariants.PurchasedVariant;
    for (const StaticData::PlayerVariant* variant : _trophyConstructor->GetAllPersons(saved.Progress))
        owned[variant->UniqueId] = true;
    // Both values equal means that nothing is left to claim up to this point.
    saved.CollectedProgress = saved.Progress;
}

void TrophyRoadService::SetUp() {
    TryReestablishProgress();
    const TrophyRoadProgress& saved = Saved();
    // Too little progress to show: the road is hidden and the player may start. Enable makes the
    // same test before it starts Collect.
    if (saved.Progress < MinimalProgress) {
        SetGroup(_trophyRoad, 0.f, false);
        ShowTapToStart(true);
        return;
    }
    SetGroup(_trophyRoad, 1.f, true);
    // Puts the left edge _startPercent before the collected point: 140 collected and a start of 20
    // give 120.
    _leftCornerPercent = saved.CollectedProgress - _startPercent;
    SetFill(ConvertToSliderPercent(_startPercent));
    PreparePlates();
    bool waiting = false;
    // One uncollected reward within the progress is enough to hold back the tap prompt until
    // Collect is through.
    for (const auto& handle : _plates)
        if (const TrophyPlate* plate = handle.get())
            waiting = waiting || (!plate->Collected && static_cast<float>(plate->TrophyPercentage()) <= saved.Progress);
    ShowTapToStart(!waiting);
}

void TrophyRoadService::PreparePlates() {
    for (const auto& handle : _plates)
        if (TrophyPlate* plate = handle.get()) {
            plate->object().SetActive(false);
            engine::Destroy(plate->object());
        }
    _plates.clear();
    engine::ui::RectTransform* bar = _height.get();
    // Without a template or a bar the list stays empty, and Collect runs without claims.
    if (!_prefab || bar == nullptr) return;

    const TrophyRoadProgress& saved = Saved();
    const float width = bar->width();
    engine::InstantiateArgs args;
    args.parent = &bar->transform();
    // Past the window the road shows, up to the progress reached: no reward passed is lost.
    for (const TrophyEntity& entity : _trophyConstructor->GetEntitiesUpTo(_leftCornerPercent, saved.Progress)) {
        engine::SceneObject& made = engine::Resources::Shared().Instantiate(*_prefab.value, args);
        auto* plate = made.GetComponent<TrophyPlate>();
        if (plate == nullptr) {
            // Removed before the throw, so no stray object stays on the bar.
            engine::DestroyImmediate(made);
            throw std::runtime_error("the plate template \"" + _prefab.path + "\" has no TrophyPlate");
        }
        // Initialize comes first, because DecorateInactive and Move read the entity stored in the
        // plate. The bar runs from 0 to its width.
        plate->Initialize(entity, _screenPercent, 0.f, width, saved.CollectedProgress);
        _trophyDecorator->DecorateActive(*plate, entity);
        if (saved.CollectedProgress > static_cast<float>(entity.Percentage)) _trophyDecorator->DecorateInactive(*plate);
        plate->Move(_leftCornerPercent, CurrentPercent());
        _plates.emplace_back(plate);
    }
}

void TrophyRoadService::MovePlates() {
    const float current = CurrentPercent();
    for (const auto& handle : _plates)
        if (TrophyPlate* plate = handle.get()) plate->Move(_leftCornerPercent, current);
}

// Moves the saved point up to the marker, but stops it short of unclaimed rewards. With the marker
// at 103 and an open reward at 100, it becomes the largest float below 100, so that plate is still
// uncollected when set up again. With several open, the lowest one decides, whatever their order.
void TrophyRoadService::UpdateCollected() {
    float collected = CurrentPercent();
    for (const auto& handle : _plates)
        if (const TrophyPlate* plate = handle.get(); plate && !plate->Collected) {
            const auto percentage = static_cast<float>(plate->TrophyPercentage());
            if (percentage <= collected)
                collected = std::nextafter(percentage, -std::numeric_limits<float>::infinity());
        }
    // The saved point doesn't move backwards, even when the marker is behind it.
    Saved().CollectedProgress = std::max(Saved().CollectedProgress, collected);
}

// Returns the first match in list order, so rewards are claimed in the order the plates were made.
TrophyPlate* TrophyRoadService::NextClaim(float current) const {
    for (const auto& handle : _plates)
        if (TrophyPlate* plate = handle.get();
            plate && !plate->Collected && static_cast<float>(plate->TrophyPercentage()) <= current)
            return plate;
    return nullptr;
}

// Initialize precedes Decorate in each case, as the decorator reads the entity from the screen.
TrophyReward* TrophyRoadService::Open(TrophyPlate& plate) {
    const TrophyEntity& entity = plate.TrophyEntity;
    switch (entity.TrophyType) {
        case TrophyType::Player:
            _trophyPersonReward->Initialize(entity);
            _trophyDecorator->Decorate(*_trophyPersonReward, plate);
            return _trophyPersonReward;
        case TrophyType::Skill:
            _trophySkillReward->Initialize(entity);
            _trophyDecorator->Decorate(*_trophySkillReward, plate);
            return _trophySkillReward;
        case TrophyType::Money:
            _trophyMoneyReward->Initialize(entity);
            _trophyDecorator->Decorate(*_trophyMoneyReward, plate);
            return _trophyMoneyReward;
        case TrophyType::Slot:
            // A slot reward has no screen; TryClaim then finishes its plate without waiting.
            return nullptr;
    }
    throw std::out_of_range("TrophyType");
}

void TrophyRoadService::Finish(TrophyPlate& plate) {
    plate.Collect();
    _trophyDecorator->DecorateInactive(plate);
}

// Claims at most one reward and resumes only once its screen is collected.
engine::Routine TrophyRoadService::TryClaim(float current) {
    TrophyPlate* plate = NextClaim(current);
    if (plate == nullptr) co_return;
    // A handle rather than the pointer is kept across the wait, since the plate may be destroyed
    // in the meantime.
    const engine::Handle<TrophyPlate> claimed(plate);
    if (TrophyReward* screen = Open(*plate)) co_await engine::WaitUntil([screen] { return screen->Collected; });
    if (TrophyPlate* live = claimed.get()) Finish(*live);
}

// Runs one eased movement frame by frame, passing apply the eased share. A duration of 0 applies
// the end state in a single pass and avoids the division.
engine::Routine TrophyRoadService::Stretch(float duration, const engine::Curve& curve,
                                           std::function<void(float)> apply, bool collecting) {
    float elapsed = 0;
    for (;;) {
        const float t = duration > 0 ? std::min(1.f, elapsed / duration) : 1.f;
        apply(Ease(curve, t));
        if (collecting) {
            // Updated before the claim, so the saved point already stands just below the reward
            // while its screen is open, and again afterwards to move past it.
            UpdateCollected();
            co_await TryClaim(CurrentPercent());
            UpdateCollected();
            _persistentProgressService->SaveProgress();
        }
        MovePlates();
        if (t >= 1.f) break;
        co_await engine::NextFrame();
        // Added only after a frame of movement; time spent inside TryClaim doesn't count, so the
        // stretch goes on from where it stopped.
        elapsed += engine::Time::Delta();
    }
}

engine::Routine TrophyRoadService::Collect() {
    // Stays true for an empty list too. With nothing to claim, the player may start while the
    // marker is still moving.
    bool allAhead = true;
    for (const auto& handle : _plates)
        if (const TrophyPlate* plate = handle.get())
            allAhead = allAhead && static_cast<float>(plate->TrophyPercentage()) > Saved().Progress;
    if (allAhead) ShowTapToStart(true);
    co_await engine::WaitSeconds(_delayToStartMoving);

    // Out from the marker's rest, at most one short stretch.
    const float a = std::clamp(Saved().Progress - Saved().CollectedProgress, 0.f, _startMovePercent);
    // With 130 reached, 100 collected and a limit of 10, a is 10: the marker moves 10 percent out
    // from its rest.
    const float fromFill = _fill;
    const float toFill = ConvertToSliderPercent(a + _startPercent);
    // Speeds are seconds per percent, so a longer way takes proportionally longer.
    co_await Stretch(
        _startSpeedPerPercent * a, _startMoveCurve, [=, this](float e) { SetFill(fromFill + (toFill - fromFill) * e); },
        true);

    // Back to the rest while the road scrolls under the marker: the percent under it stays.
    const float b = GetSliderPercent() - _startPercent;
    const float backFrom = _fill;
    const float backTo = ConvertToSliderPercent(_startPercent);
    // Marker and left edge use the same eased value in opposite directions. With the edge at 80
    // and the marker 30 along, the sum is 110; at the end it is 90 and 20. No new percent is
    // reached, so this stretch claims nothing.
    const float leftFrom = _leftCornerPercent;
    co_await Stretch(_backMoveSpeedPerPercent * b, _backMoveCurve,
                     [=, this](float e) {
                         SetFill(backFrom + (backTo - backFrom) * e);
                         _leftCornerPercent = leftFrom + b * e;
                     },
                     false);

    // The rest of the way with the marker at rest.
    const float d = Saved().Progress - CurrentPercent();
    // Going on from 110 with 130 reached, d is 20 and the left edge moves by that much.
    const float simpleFrom = _leftCornerPercent;
    co_await Stretch(_standartSpeedPerPercent * std::max(d, 0.f), _standartMoveCurve,
                     [=, this](float e) { _leftCornerPercent = simpleFrom + d * e; }, true);

    // Rewards passed in the last frames are claimed one after another.
    while (NextClaim(CurrentPercent()) != nullptr) co_await TryClaim(CurrentPercent());
    // Needed after the last claims, so the point saved below lies past them.
    UpdateCollected();
    MovePlates();
    _persistentProgressService->SaveProgress();
    ShowTapToStart(true);
}

void TrophyRoadService::OnLateFrame() {
    // Truncation makes 0 to just under 100 chapter 1, 100 chapter 2 and 250 chapter 3.
    const int chapter = static_cast<int>(CurrentPercent() / 100) + 1;
    // The label is rewritten only when the chapter changes, although this runs on each late frame.
    if (chapter == _shownChapter) return;
    _shownChapter = chapter;
    if (engine::ui::Label* label = _chapterText.get()) {
        std::string text = ChapterFormat;
        // ChapterFormat must contain "{0}": without it find returns npos and replace throws
        // std::out_of_range.
        text.replace(text.find("{0}"), 3, std::to_string(chapter));
        label->SetText(text);
    }
}

}  // namespace Infrastructure::Services::TrophyRoad
