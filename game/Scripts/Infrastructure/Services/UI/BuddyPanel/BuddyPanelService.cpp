// The buddy offer shown at the start of a run, with time stopped: two buddies to take for a
// video and one still locked on the trophy road. Made from its stored template when first needed.
#include "Scripts/Infrastructure/Services/UI/BuddyPanel/BuddyPanelService.h"

#include <algorithm>

#include "engine/Animator.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/ui/Ui.h"
#include "tween/Tween.h"
#include "tween/UiTweens.h"

#include "Korvane/Scripts/Utils.h"
#include "Scripts/Infrastructure/AssetData/AssetPath.h"
#include "Scripts/Infrastructure/Services/SaveLoad/PersistentProgressService.h"
#include "Scripts/Infrastructure/Services/UI/BuddyPanel/PanelBuddy.h"
#include "Scripts/Infrastructure/StaticData/Skills/SkillData.h"
#include "Scripts/Infrastructure/StaticData/TrophyRoad/TrophyConstructor.h"

namespace Infrastructure::Services::BuddyPanel {

ENGINE_REGISTER_COMPONENT(BuddyPanelService, "BuddyPanelService");
[[maybe_unused]] static const bool kInjectable = di::RegisterInjectable<BuddyPanelService>();

using AssetData::AssetPath;

void BuddyPanelService::VisitFields(engine::FieldReader& fields) {
    fields("_panelSkills", _panelSkills)("_noThanks", _noThanks)("_animator", _animator)("_canvasGroup", _canvasGroup);
}

void BuddyPanelService::OnCreate() {
    // The button is searched for beneath the label. Its click hides the panel with no card
    // selected, so each card takes the Disable path.
    if (engine::ui::Label* decline = _noThanks.get())
        if (auto* button = decline->object().GetComponentInChildren<engine::ui::Button>(true))
            button->onClick().Add([this] { Hide(); });
}

void BuddyPanelService::Construct(PersistentProgressService& progressService) {
    _progressService = &progressService;
    engine::Resources& resources = engine::Resources::Shared();
    _trophyConstructor = &resources.Load<StaticData::TrophyConstructor>(AssetPath::TrophyConstructor);
    _allBuddies = resources.LoadAll<StaticData::SkillData>(AssetPath::Buddies);
}

// Takes the first two buddies of `all` that are not in `locked`, and the first locked one as the
// teaser. From A, B, C, D with B and D locked, the free cards get A and C and the teaser is B. If
// too few remain, the slots stay null.
BuddyPanelService::Deal BuddyPanelService::DealCards(const BuddyList& all, const BuddyList& locked) {
    Deal deal;
    int next = 0;
    for (const StaticData::SkillData* buddy : all) {
        if (next == 2) break;
        if (std::find(locked.begin(), locked.end(), buddy) == locked.end()) deal.free[next++] = buddy;
    }
    deal.locked = locked.empty() ? nullptr : locked.front();
    return deal;
}

// Resets whatever an earlier showing left behind, starts the opening animation and the delayed
// decline control, then deals the cards. `onComplete` is kept until Hide hands it on.
void BuddyPanelService::Show(std::function<void()> onComplete) {
    const int showing = ++_showing;
    _onComplete = std::move(onComplete);
    object().SetActive(false);
    object().SetActive(true);
    // Stops a Complete still pending from an earlier Hide, which would otherwise switch this new
    // showing off up to three seconds later.
    StopAllRoutines();
    // An earlier showing's fades must not reach this one.
    if (engine::ui::CanvasGroup* group = _canvasGroup.get()) {
        tween::Kill(group);
        group->SetAlpha(1.f);
        group->SetInteractable(true);
        group->SetBlocksRaycasts(true);
    }
    // Cards go off first so that each dealt one is switched on anew below and runs its OnEnable.
    for (auto& card : _panelSkills)
        if (card) card->object().SetActive(false);
    if (engine::Animator* animator = _animator.get()) {
        // A Close trigger not yet consumed could shut the panel right after it opens; Hide clears
        // Open for the same reason.
        animator->ResetTrigger(Close);
        animator->SetTrigger(Open);
    }

    if (engine::ui::Label* decline = _noThanks.get()) {
        tween::Kill(decline);
        decline->object().SetActive(true);
        // Starts fully transparent and unclickable. After 2 seconds it fades in over 0.6, so
        // declining becomes possible about 2.6 seconds in. The tween is unscaled because game time
        // stands still.
        decline->SetColor(engine::Color(1.f, 1.f, 1.f, 0.f));
        engine::ui::Button* button = decline->object().GetComponentInChildren<engine::ui::Button>(true);
        if (button) button->SetInteractable(false);
        const engine::Handle<engine::ui::Button> declineButton(button);
        tween::Fade(*decline, DeclineAlpha, DeclineFade)
            .SetDelay(DeclineDelay)
            .SetUnscaled()
            .LinkTo(*this)
            .OnComplete([this, showing, declineButton] {
                // If this was showing 1 and Hide has since raised the counter to 2, the late
                // callback leaves the button alone.
                if (showing == _showing && declineButton) declineButton->SetInteractable(true);
            });
    }

    const float reached = _progressService ? _progressService->Progress().TrophyRoadProgress.Progress : 0.f;
    // Shuffled so that the teaser, which is the front of this list, differs between showings.
    const BuddyList locked = _trophyConstructor
                                 ? Korvane::Scripts::Utils::Shuffle(_trophyConstructor->GetLockedBuddies(reached))
                                 : BuddyList{};
    const Deal deal = DealCards(Korvane::Scripts::Utils::Shuffle(_allBuddies), locked);
    // Fewer buddies than cards: the cards without one stay hidden.
    for (size_t i = 0; i < _panelSkills.size() && i < 3; ++i) {
        PanelBuddy* card = _panelSkills[i].get();
        const StaticData::SkillData* buddy = i < 2 ? deal.free[i] : deal.locked;
        if (card == nullptr || buddy == nullptr) continue;
        // Switching on must come before SetSkill: the card's OnEnable makes it clickable and shows
        // the waiting marker, and SetSkill then corrects both for a locked buddy.
        card->object().SetActive(true);
        card->SetSkill(*buddy, i < 2);
    }
}

void BuddyPanelService::OnChooseSkill(PanelBuddy& panelSkill) {
    // Stored before Hide, which compares each card with it to choose between Select and Disable.
    _selectedSkill = &panelSkill;
    Hide();
}

// Closes the offer for both a choice and a refusal. Input is cut at once, while the fade and the
// final switch-off run on in real time.
void BuddyPanelService::Hide() {
    ++_showing;
    if (engine::ui::Label* decline = _noThanks.get()) decline->object().SetActive(false);
    for (auto& card : _panelSkills) {
        PanelBuddy* live = card.get();
        if (live == nullptr) continue;
        if (live == _selectedSkill.get()) {
            live->Select();
        } else {
            live->Disable();
        }
    }
    // Cleared so that a later refusal does not replay this choice.
    _selectedSkill = nullptr;
    if (engine::ui::CanvasGroup* group = _canvasGroup.get()) {
        group->SetInteractable(false);
        group->SetBlocksRaycasts(false);
        tween::Fade(*group, 0.f, FadeOut).SetUnscaled().LinkTo(*this);
    }
    if (engine::Animator* animator = _animator.get()) {
        animator->ResetTrigger(Open);
        animator->SetTrigger(Close);
    }
    // The exchange empties the member, so a repeated Hide passes on an empty function and the
    // callback is not run twice.
    StartRoutine(Complete(std::exchange(_onComplete, nullptr)));
}

engine::Routine BuddyPanelService::Complete(std::function<void()> onComplete) {
    co_await engine::WaitRealSeconds(CompletionDelay);
    if (onComplete) onComplete();
    co_await engine::WaitRealSeconds(SwitchOffDelay);
    for (auto& card : _panelSkills)
        if (card) card->object().SetActive(false);
    object().SetActive(false);
}

}  // namespace Infrastructure::Services::BuddyPanel
