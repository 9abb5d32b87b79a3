/*
 * Runs the pause menu's panel: two lists of cards, active and passive, laid out as two rows of one
 * grid. CreatePlates must come first, as it builds the empty cards that Add then fills; Remove
 * puts an empty card back in the same place. List order and the order of children in the grid have
 * to agree, since the lists choose the card and the grid decides where it is seen. Opening and
 * closing switch the canvas alone, while the buttons that call Show and Hide set the time scale.
 */
#include "Scripts/Infrastructure/Services/UI/Pause/PauseMenuService.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/ui/Ui.h"

#include "Scripts/Infrastructure/Services/UI/Pause/PauseInfoPlate.h"
#include "Scripts/Infrastructure/StaticData/Skills/SkillData.h"
#include "Scripts/Skills/Skill.h"

namespace Infrastructure::Services::Pause {

ENGINE_REGISTER_COMPONENT(PauseMenuService, "PauseMenuService");

using StaticData::SkillType;

void PauseMenuService::VisitFields(engine::FieldReader& fields) {
    fields("_pauseInfoPlatePrefab", _pauseInfoPlatePrefab)("_grid", _grid)("_privacyPolicyUrl", _privacyPolicyUrl)(
        "_privacyButton", _privacyButton);
}

void PauseMenuService::OnCreate() {
    _canvas = GetComponent<engine::ui::Canvas>();
    // The menu starts closed, but its object is not deactivated, so cards can be built and filled
    // before it is first opened.
    if (engine::ui::Canvas* canvas = _canvas.get()) canvas->SetEnabled(false);
    if (engine::ui::Button* privacy = _privacyButton.get()) privacy->onClick().Add([this] { OpenGDPR(); });
}

void PauseMenuService::Show() {
    if (engine::ui::Canvas* canvas = _canvas.get()) canvas->SetEnabled(true);
}

void PauseMenuService::Hide() {
    if (engine::ui::Canvas* canvas = _canvas.get()) canvas->SetEnabled(false);
}

bool PauseMenuService::isShown() const {
    const engine::ui::Canvas* canvas = _canvas.get();
    return canvas != nullptr && canvas->IsActiveAndEnabled();
}

void PauseMenuService::ClearPanel() {
    // All level subscriptions of both rows end before the first card is destroyed, because each
    // callback points straight at its card.
    for (auto* plates : {&_activeInfoPlates, &_passiveInfoPlates}) {
        for (const auto& plate : *plates)
            if (PauseInfoPlate* live = plate.get()) live->Disposables.Dispose();
    }
    for (auto* plates : {&_activeInfoPlates, &_passiveInfoPlates}) {
        for (const auto& plate : *plates) {
            if (PauseInfoPlate* live = plate.get()) {
                // Switched off first, so the card is out of sight whatever the moment Destroy
                // takes effect.
                live->object().SetActive(false);
                engine::Destroy(live->object());
            }
        }
        plates->clear();
    }
}

// The new card is in neither list yet; the caller has to store it, or ClearPanel will not find it.
// A template that is not set, or one without a PauseInfoPlate, throws.
PauseInfoPlate& PauseMenuService::MakePlate() {
    if (!_pauseInfoPlatePrefab) throw std::runtime_error("the pause menu has no card template");
    engine::InstantiateArgs args;
    args.parent = _grid ? _grid.get() : &transform();
    engine::SceneObject& card = engine::Resources::Shared().Instantiate(*_pauseInfoPlatePrefab.value, args);
    PauseInfoPlate* plate = card.GetComponentInChildren<PauseInfoPlate>(true);
    if (plate == nullptr)
        throw std::runtime_error("the card template \"" + _pauseInfoPlatePrefab.path + "\" has no PauseInfoPlate");
    return *plate;
}

void PauseMenuService::CreatePlates(int active, int passive) {
    ClearPanel();
    // Both rows get the length of the longer one. With 4 active and 3 passive slots the grid has 4
    // columns and 8 cards, the last of them hidden; without that filler the rows would have
    // unequal lengths. When neither count is above 0, the panel stays empty.
    const int count = std::max(active, passive);
    if (count <= 0) return;
    // One row per type, so each skill sits over its slot's place.
    if (engine::Transform* grid = _grid.get())
        if (auto* layout = grid->object().GetComponent<engine::ui::GridLayout>()) layout->SetColumns(count);
    auto fill = [&](std::vector<engine::Handle<PauseInfoPlate>>& plates, int slots, SkillType type) {
        for (int i = 0; i < count; ++i) {
            PauseInfoPlate& plate = MakePlate();
            if (i < slots)
                plate.Set(type);
            else
                plate.Hide();
            plates.emplace_back(&plate);
        }
    };
    // The active row is made first, so its cards come before the passive ones in the grid.
    fill(_activeInfoPlates, active, SkillType::Active);
    fill(_passiveInfoPlates, passive, SkillType::Passive);
}

void PauseMenuService::Add(::Skills::Skill& skill) {
    const StaticData::SkillData& data = *skill.SkillData;
    auto& plates = data.SkillType == SkillType::Active ? _activeInfoPlates : _passiveInfoPlates;
    for (const auto& plate : plates) {
        PauseInfoPlate* live = plate.get();
        // The first card without a skill is taken, so a place freed by Remove is filled before
        // later ones. When no card is free, or CreatePlates has not run, the skill is left out
        // silently.
        if (live == nullptr || live->SkillData != nullptr) continue;
        live->Set(data, skill.Level);
        return;
    }
}

void PauseMenuService::Remove(const StaticData::SkillData& skillData) {
    std::vector<engine::Handle<PauseInfoPlate>>* plates = nullptr;
    switch (skillData.SkillType) {
        case SkillType::Active: plates = &_activeInfoPlates; break;
        case SkillType::Passive: plates = &_passiveInfoPlates; break;
        default: throw std::out_of_range("skill " + skillData.Label() + " has no card in the pause menu");
    }
    auto shown = std::find_if(plates->begin(), plates->end(), [&](const auto& plate) {
        const PauseInfoPlate* live = plate.get();
        // Compares addresses, so the caller must pass the very record that Add was given; an equal
        // copy finds no card.
        return live != nullptr && live->SkillData == &skillData;
    });
    if (shown == plates->end()) return;
    PauseInfoPlate& old = **shown;
    // Both positions are read while the old card is still in place. The list index counts within
    // one row, the sibling index among all children of the parent: with 4 columns and nothing else
    // in the grid, the second passive card has index 1 and sibling index 5.
    const auto index = shown - plates->begin();
    const int sibling = old.transform().siblingIndex();
    // This drops the list's handle alone; old refers to the card itself and stays usable for the
    // steps below.
    plates->erase(shown);
    old.Disposables.Dispose();
    old.object().SetActive(false);
    engine::Destroy(old.object());
    PauseInfoPlate& fresh = MakePlate();
    fresh.Set(skillData.SkillType);
    plates->insert(plates->begin() + index, engine::Handle<PauseInfoPlate>(&fresh));
    // MakePlate knows nothing of the freed place, so without this the empty card could appear
    // elsewhere in the grid than its list position says.
    fresh.transform().SetSiblingIndex(sibling);
}

// The search is limited to position 0, which makes it a prefix test. It is case-sensitive, and an
// empty address fails it as well.
void PauseMenuService::OpenGDPR() {
    // The address is data: a page outside https is not opened.
    if (_privacyPolicyUrl.rfind("https://", 0) != 0) {
        engine::Log::Warning("the privacy-policy address is not an https address; not opened");
        return;
    }
    engine::Runtime::Current().app().OpenUrl(_privacyPolicyUrl);
}

}  // namespace Infrastructure::Services::Pause
