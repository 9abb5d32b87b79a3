/*
 * Keeps the slots of one run in two lists of handles, active and passive, whose icons are
 * instantiated under one shared parent. Enable empties both lists, SetSkillAmount appends free
 * slots, and AddSkill and RemoveSkill then work on the list that IconsOf picks by the skill's
 * type. SetSkillAmount has to follow Enable, which drops the slots made before it.
 */
#include "Scripts/Infrastructure/Services/UI/SkillScreen/SkillScreenService.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/ui/Ui.h"

#include "Scripts/Infrastructure/Services/UI/SkillScreen/SkillIcon.h"
#include "Scripts/Infrastructure/StaticData/Skills/SkillData.h"
#include "Scripts/Skills/Skill.h"

namespace Infrastructure::Services::SkillScreen {

ENGINE_REGISTER_COMPONENT(SkillScreenService, "SkillScreenService");

using StaticData::SkillType;

void SkillScreenService::VisitFields(engine::FieldReader& fields) {
    fields("_skillIcon", _skillIcon)("_skillIconContainer", _skillIconContainer)("_canvas", _canvas);
}

void SkillScreenService::OnCreate() {
    // A canvas set in the fields wins; otherwise the one on this object is used.
    if (!_canvas) _canvas = GetComponent<engine::ui::Canvas>();
}

bool SkillScreenService::isShown() const {
    const engine::ui::Canvas* canvas = _canvas.get();
    return canvas != nullptr && canvas->IsActiveAndEnabled();
}

void SkillScreenService::Enable() {
    if (engine::ui::Canvas* canvas = _canvas.get()) canvas->SetEnabled(true);
    Clear(_activeSkillIcons);
    Clear(_passiveSkillIcons);
}

void SkillScreenService::Disable() {
    if (engine::ui::Canvas* canvas = _canvas.get()) canvas->SetEnabled(false);
    // The handles stay in the lists here; Clear is what removes them.
    for (auto* icons : {&_activeSkillIcons, &_passiveSkillIcons})
        for (const auto& icon : *icons)
            if (SkillIcon* live = icon.get()) live->Disable();
}

void SkillScreenService::Clear(std::vector<engine::Handle<SkillIcon>>& icons) {
    for (const auto& icon : icons) {
        if (SkillIcon* live = icon.get()) {
            // Off at once, so the layout closes up before the object goes at the frame's end.
            live->object().SetActive(false);
            engine::Destroy(live->object());
        }
    }
    icons.clear();
}

SkillIcon& SkillScreenService::MakeIcon(bool active) {
    if (!_skillIcon) throw std::runtime_error("the skill strip has no slot template");
    engine::InstantiateArgs args;
    // With no container set, slots go directly under the strip's own transform.
    args.parent = _skillIconContainer ? _skillIconContainer.get() : &transform();
    engine::SceneObject& slot = engine::Resources::Shared().Instantiate(*_skillIcon.value, args);
    SkillIcon* icon = slot.GetComponentInChildren<SkillIcon>(true);
    if (icon == nullptr) throw std::runtime_error("the slot template \"" + _skillIcon.path + "\" has no SkillIcon");
    if (active)
        icon->InitActiveSkill();
    else
        icon->InitPassiveSkill();
    return *icon;
}

void SkillScreenService::SetSkillAmount(int active, int passive) {
    // Slots are appended, so a second call without Enable in between adds to the first.
    // SetSkillAmount(3, 2) makes three active slots and then two passive ones under the same
    // parent. A count of zero or less makes none.
    for (int i = 0; i < active; ++i) _activeSkillIcons.emplace_back(&MakeIcon(true));
    for (int i = 0; i < passive; ++i) _passiveSkillIcons.emplace_back(&MakeIcon(false));
}

std::vector<engine::Handle<SkillIcon>>& SkillScreenService::IconsOf(const StaticData::SkillData& skillData) {
    switch (skillData.SkillType) {
        case SkillType::Active: return _activeSkillIcons;
        case SkillType::Passive: return _passiveSkillIcons;
        default: break;
    }
    throw std::out_of_range("skill " + skillData.Label() + " has no slot on the skill strip");
}

void SkillScreenService::AddSkill(::Skills::Skill& skill) {
    auto& icons = IconsOf(*skill.SkillData);
    // A handle whose icon is gone is passed over, as it can't be filled.
    auto free = std::find_if(icons.begin(), icons.end(), [](const auto& icon) {
        const SkillIcon* live = icon.get();
        return live != nullptr && !live->IsSet;
    });
    if (free == icons.end())
        throw std::out_of_range("no free slot on the skill strip for " + skill.SkillData->Label());
    (*free)->SetSkill(skill);
}

void SkillScreenService::RemoveSkill(const StaticData::SkillData& skillData) {
    auto& icons = IconsOf(skillData);
    auto shown = std::find_if(icons.begin(), icons.end(), [&](const auto& icon) {
        const SkillIcon* live = icon.get();
        // Compared by address: the slot must hold this very SkillData object, not one with equal
        // contents.
        return live != nullptr && live->SkillData == &skillData;
    });
    // A skill that isn't on the strip is ignored here, whereas AddSkill throws when it finds no
    // slot.
    if (shown == icons.end()) return;
    SkillIcon& old = **shown;
    old.Disable();
    // List index and sibling place are read before the old slot goes, because MakeIcon gives no
    // place to the new one. Removing the skill at index 1 puts the fresh icon at the old one's
    // sibling place and into icons[1], so the other entries keep their positions.
    const auto index = shown - icons.begin();
    const int sibling = old.transform().siblingIndex();
    old.object().SetActive(false);
    engine::Destroy(old.object());
    SkillIcon& fresh = MakeIcon(skillData.SkillType == SkillType::Active);
    fresh.transform().SetSiblingIndex(sibling);
    icons[static_cast<size_t>(index)] = engine::Handle<SkillIcon>(&fresh);
}

}  // namespace Infrastructure::Services::SkillScreen
