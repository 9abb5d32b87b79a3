/*
 * Runs one chest from pause to resume. Show freezes time and resets the state, Open deals random
 * held skills onto the cards, and animation events start and stop the rolling picture on the first
 * card. Collect then settles the showing, either through a rewarded video or with crystals, and
 * Hide lets time return and brings the player bar back. The dealt count, the two outcome flags and
 * the showing number are shared by these steps and decide which presses and late video callbacks
 * still count.
 */
#include "Scripts/Infrastructure/Services/UI/Chest/ChestScreenService.h"

#include <cmath>
#include <string_view>

#include "engine/Animator.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/Ui.h"
#include "rx/Scheduler.h"

#include "Scripts/AdHelper.h"
#include "Scripts/Infrastructure/AssetData/AssetPath.h"
#include "Scripts/Infrastructure/Factories/PlayerFactory.h"
#include "Scripts/Infrastructure/Services/EnemyDeath/EnemyDeathService.h"
#include "Scripts/Infrastructure/Services/InGameStats/InGameStatsService.h"
#include "Scripts/Infrastructure/Services/SaveLoad/PersistentProgressService.h"
#include "Scripts/Infrastructure/Services/Skills/SkillHolderService.h"
#include "Scripts/Infrastructure/Services/UI/Chest/ChestPlate.h"
#include "Scripts/Infrastructure/Services/UI/Pause/DragToMoveScreenService.h"
#include "Scripts/Infrastructure/Services/UI/Pause/TimeScaleRevertService.h"
#include "Scripts/Infrastructure/Services/UI/PlayerBar/PlayerBarService.h"
#include "Scripts/Infrastructure/StaticData/Skills/SkillData.h"

namespace Infrastructure::Services::Chest {

ENGINE_REGISTER_COMPONENT(ChestScreenService, "ChestScreenService");
[[maybe_unused]] static const bool kChestScreenInjectable = di::RegisterInjectable<ChestScreenService>();

void ChestScreenService::VisitFields(engine::FieldReader& fields) {
    fields("_chestPlates", _chestPlates)("_spriteChangeTime", _spriteChangeTime)("_openButton", _openButton)(
        "_choice", _choice)("_takeButton", _takeButton)("_noThanksButton", _noThanksButton)("_animator", _animator);
}

void ChestScreenService::Construct(di::Lazy<Skills::SkillHolderService> skillHolderService,
                                   PersistentProgressService& persistentProgressService,
                                   di::Lazy<PlayerBar::PlayerBarService> playerBarService,
                                   di::Lazy<Factories::PlayerFactory> playerFactory,
                                   di::Lazy<Pause::TimeScaleRevertService> timeScaleRevertService,
                                   di::Lazy<Pause::DragToMoveScreenService> dragToMoveScreenService,
                                   di::Lazy<EnemyDeath::EnemyDeathService> enemyDeathService,
                                   InGameStats::InGameStatsService& inGameStatsService) {
    _skillHolderService = skillHolderService;
    _progressService = &persistentProgressService;
    _playerBarService = playerBarService;
    _playerFactory = playerFactory;
    _timeScaleRevertService = timeScaleRevertService;
    _dragToMoveScreenService = dragToMoveScreenService;
    _enemyDeathService = enemyDeathService;
    _inGameStatsService = &inGameStatsService;
}

void ChestScreenService::OnCreate() {
    // An animator set through the fields wins; the one on this object is only the fallback.
    if (!_animator) _animator = GetComponent<engine::Animator>();
    if (engine::ui::CanvasGroup* open = _openButton.get())
        if (auto* button = open->object().GetComponentInChildren<engine::ui::Button>(true))
            button->onClick().Add([this] { Open(); });
    if (engine::ui::Button* take = _takeButton.get()) take->onClick().Add([this] { Collect(true); });
    if (engine::ui::Button* decline = _noThanksButton.get()) decline->onClick().Add([this] { Collect(false); });
}

bool ChestScreenService::isShown() const { return object().activeInHierarchy(); }

void ChestScreenService::OnAnimationEvent(std::string_view name) {
    // These strings have to match the event names in the animation clips; other names are ignored.
    if (name == "StartRoll") StartRoll();
    else if (name == "StopRoll") StopRoll();
    // The end of the closing animation: the screen is put away until the next chest.
    else if (name == "PanelClosed") object().SetActive(false);
}

void ChestScreenService::Show() {
    // A delayed card hiding left from the previous showing would otherwise switch off cards dealt
    // in this one.
    StopAllRoutines();
    // Off and on again restarts the screen's animation.
    object().SetActive(false);
    object().SetActive(true);
    HidePlates();
    engine::Time::SetScale(0.f);
    // Drops a wait left by an earlier Hide, which could otherwise enable the player bar while the
    // new chest is still open.
    _disposables.Dispose();
    _closing = false;
    _resolved = false;
    // Zero means not dealt yet: it lets Open run and makes Collect ignore presses until then.
    _platesAmount = 0;
    // A video callback remembers the number it started with, so one that arrives after a new chest
    // has opened no longer matches and grants nothing.
    ++_showing;
    _playerBarService->Disable();
    if (engine::ui::CanvasGroup* open = _openButton.get()) {
        open->object().SetActive(true);
        open->SetAlpha(1.f);
        open->SetInteractable(true);
        open->SetBlocksRaycasts(true);
    }
    SetChoiceOpen(false);
}

// Alpha alone would leave invisible buttons that still take touches, so interaction and raycasts
// are switched together with it.
void ChestScreenService::SetChoiceOpen(bool open) {
    engine::ui::CanvasGroup* choice = _choice.get();
    if (choice == nullptr) return;
    choice->SetAlpha(open ? 1.f : 0.f);
    choice->SetInteractable(open);
    choice->SetBlocksRaycasts(open);
}

void ChestScreenService::Open() {
    if (_platesAmount > 0) return;  // dealt already
    const int skipped = _progressService->Progress().GameAds.SkippedAds;
    // With 2 skipped videos the chest deals 3 cards, with 3 or more it deals 5.
    _platesAmount = skipped >= SkippedVideosForMoreCards ? CardsAfterSkippedVideos : Cards;
    const auto& held = _skillHolderService->ActiveSkills();
    // Chests drop only while the hero holds skills, but the debug drop does not ask: with none
    // held there is nothing to deal.
    const int dealt = held.empty() ? 0 : _platesAmount;
    for (int i = 0; i < dealt && i < static_cast<int>(_chestPlates.size()); ++i) {
        ChestPlate* plate = _chestPlates[static_cast<size_t>(i)].get();
        if (plate == nullptr) continue;
        // Each card is drawn independently, so one skill can land on several cards; it is then
        // added once for each of them.
        const int pick = engine::Random::Shared().Range(0, static_cast<int>(held.size()));
        plate->Set(*held[static_cast<size_t>(pick)].first);
        plate->object().SetActive(true);
    }
    if (dealt == 0) _platesAmount = 0;
    if (engine::ui::CanvasGroup* open = _openButton.get()) {
        open->SetInteractable(false);
        open->SetBlocksRaycasts(false);
        open->SetAlpha(0.f);
    }
    if (engine::Animator* animator = _animator.get()) animator->SetTrigger(OpenChest);
    SetChoiceOpen(true);
}

void ChestScreenService::StartRoll() {
    // Ends a roll still in progress, so that two routines never change the first card at once.
    StopRoll();
    _roll = StartRoutine(Roll());
}

engine::Routine ChestScreenService::Roll() {
    size_t next = 0;
    for (;;) {
        const auto& held = _skillHolderService->ActiveSkills();
        ChestPlate* plate = _chestPlates.empty() ? nullptr : _chestPlates.front().get();
        // The held list is read afresh on each pass and the counter is wrapped by its current
        // size, so the index stays in range even if the list changes. With 3 skills the order is
        // 0, 1, 2, 0.
        if (plate != nullptr && !held.empty()) plate->ShowIcon(*held[next++ % held.size()].first);
        // The game is paused under the screen.
        co_await engine::WaitRealSeconds(_spriteChangeTime);
    }
}

void ChestScreenService::StopRoll() {
    if (_roll.running()) StopRoutine(_roll);
    _roll = {};
    ChestPlate* plate = _chestPlates.empty() ? nullptr : _chestPlates.front().get();
    // The roll may stop on another skill's picture, so the dealt skill is drawn again; the card
    // must show what the reward will raise.
    if (plate != nullptr && plate->SkillData != nullptr) plate->ShowIcon(*plate->SkillData);
}

// Presses count only between the deal and the outcome. Starting a video does not set _resolved, so
// if it ends without a reward the player can still try again or refuse.
bool ChestScreenService::Ignored() const { return _closing || _resolved || _platesAmount == 0; }

void ChestScreenService::Collect(bool showReward) {
    if (Ignored()) return;
    if (showReward) {
        const unsigned showing = _showing;
        AdHelper::TryShowReward(
            AdHelper::Chest(_platesAmount), engine::Handle<engine::SceneObject>(&object()),
            [this, showing] {
                // The player may have refused, or a second video may have paid, since this one was
                // asked for; the first outcome stands.
                if (showing != _showing || _resolved) return;
                _resolved = true;
                StopRoll();
                for (int i = 0; i < _platesAmount && i < static_cast<int>(_chestPlates.size()); ++i)
                    if (ChestPlate* plate = _chestPlates[static_cast<size_t>(i)].get())
                        _skillHolderService->AddSkill(plate->SkillData);
                // Hides only the cards beyond the dealt ones: with 3 dealt, those from index 3 on.
                // The rewarded cards stay visible until HidePlatesLater removes them.
                HidePlates(_platesAmount);
                Hide();
                if (engine::Animator* animator = _animator.get()) animator->SetTrigger(ClosePanel);
                _progressService->Progress().GameAds.RewardUsed();
            },
            nullptr);
    } else {
        // Set before the interstitial is requested, so a reward callback from an earlier press
        // finds the showing already settled.
        _resolved = true;
        StopRoll();
        AdHelper::TryShowInterstitial(AdHelper::ExitChestScreen);
        ScatterCrystals();
        HidePlates();
        Hide();
        if (engine::Animator* animator = _animator.get()) animator->SetTrigger(ClosePanel);
        engine::Resources::Shared().Instantiate(AssetData::AssetPath::ThanksForWatching);
    }
    // Before the video's outcome is known, as the player presses.
    _playerFactory->MakeExplosion();
}

void ChestScreenService::ScatterCrystals() {
    engine::Transform* hero = _playerFactory->PlayerTransform.get();
    if (hero == nullptr) return;
    const engine::Vec3 centre = hero->position();
    // The three rings hold 10 + 20 + 30 = 60 crystals at 0.008 of the target each, 0.48 of it in
    // all. For a target of 100 each crystal carries 0.8 and all of them 48.
    const float value =
        _inGameStatsService->ExperienceStats.TargetExperience * CrystalShare;
    engine::Random& random = engine::Random::Shared();
    for (const Ring& ring : Rings) {
        for (int i = 0; i < ring.crystals; ++i) {
            engine::Vec3 direction = random.OnUnitSphere();
            direction.y = 0.f;
            const float length = glm::length(direction);
            // Flattening the direction shortens it, so it is scaled back to unit length to put the
            // crystal exactly on its ring. A nearly vertical direction leaves almost nothing to
            // divide by, and the crystal then lands at the hero's position.
            const engine::Vec3 at = length > 1e-6f ? centre + direction / length * ring.radius : centre;
            _enemyDeathService->CreateExperience(at, value);
        }
    }
}

void ChestScreenService::Hide() {
    _closing = true;
    SetChoiceOpen(false);
    _timeScaleRevertService->Show();
    _disposables.Dispose();
    // Time may come back gradually, so the player bar waits for the first frame with a scale
    // within 0.1 of normal: 0.95 passes, 0.5 does not. Until then _closing keeps Collect shut.
    rx::EveryFrame()
        .First([](rx::Unit) { return std::abs(engine::Time::Scale() - 1.f) < 0.1f; })
        .Subscribe([this](rx::Unit) {
            _closing = false;
            _playerBarService->Enable();
        })
        .AddTo(_disposables);
    StartRoutine(HidePlatesLater());
    _dragToMoveScreenService->Show();
}

engine::Routine ChestScreenService::HidePlatesLater() {
    co_await engine::WaitSeconds(CardsHideSeconds);
    HidePlates();
}

// A negative start is raised to 0 before the cast, which would otherwise turn it into a huge index
// and skip every card.
void ChestScreenService::HidePlates(int from) {
    for (size_t i = static_cast<size_t>(from < 0 ? 0 : from); i < _chestPlates.size(); ++i)
        if (ChestPlate* plate = _chestPlates[i].get()) plate->object().SetActive(false);
}

}  // namespace Infrastructure::Services::Chest
