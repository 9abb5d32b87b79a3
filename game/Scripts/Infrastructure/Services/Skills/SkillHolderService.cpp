/*
 * Keeps the list of owned skills in step with their live objects, the skill screen, the pause menu
 * and the OnSkillUpdate listeners. A run opens with SetPlayerVariant, which stops time and chains
 * the buddy offer to ShowFirstTimePanel; picks then arrive through AddSkill, which places a buddy,
 * upgrades an owned skill or creates a new one. Entries hold handles, so an object may die before
 * its entry does, and code that reads one checks for null. SetPlayerVariant must come before the
 * first skill or buddy is created, because Hero() throws without a transform.
 */
#include "Scripts/Infrastructure/Services/Skills/SkillHolderService.h"

#include <algorithm>
#include <stdexcept>

#include "di/EngineBridge.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"

#include "Scripts/AdHelper.h"
#include "Scripts/Infrastructure/StaticData/PlayerVariants/PlayerVariant.h"
#include "Scripts/Infrastructure/StaticData/Skills/SkillData.h"
#include "Scripts/Infrastructure/Services/UI/Pause/PauseButton.h"
#include "Scripts/Skills/Skill.h"

namespace Infrastructure::Services::Skills {

using StaticData::SkillData;
using StaticData::SkillType;

SkillHolderService::SkillHolderService(di::Container& diContainer) : _diContainer(diContainer) {}

SkillHolderService::~SkillHolderService() = default;

void SkillHolderService::SetPlayerVariant(const StaticData::PlayerVariant& playerVariant,
                                          engine::Transform& playerTransform) {
    _playerTransform = &playerTransform;
    // The chooser needs the variant before ShowFirstTimePanel asks it for skills.
    ChooserSetPlayerVariant(playerVariant);
    _diContainer.Resolve<Pause::PauseButton>().Disable();
    engine::Time::SetScale(0.f);
    // The callback keeps this pointer after the method returns, so the variant must outlive the
    // buddy offer, and so must the holder.
    const StaticData::PlayerVariant* variant = &playerVariant;
    ShowBuddyOffer([this, variant] { ShowFirstTimePanel(*variant); });
}

void SkillHolderService::ShowFirstTimePanel(const StaticData::PlayerVariant& playerVariant) {
    if (!playerVariant.StartSkills.empty()) {
        // Undoes both steps of SetPlayerVariant, the stopped time and the disabled pause button,
        // since no pick follows that would do it.
        engine::Time::SetScale(1.f);
        _diContainer.Resolve<Pause::PauseButton>().Enable();
        return;
    }
    // Time stays stopped until the pick ends the series.
    ShowFirstTimeOffer(ChooserGetSkills());
}

void SkillHolderService::AddSkill(const SkillData* skillData) {
    if (skillData == nullptr) return;
    // A skill whose object went with something else (the hero's) is owned no more.
    std::erase_if(_activeSkills, [](const auto& e) { return e.second.get() == nullptr; });
    // Buddies never enter _activeSkills: adding the same one again places another, and neither Has
    // nor RemoveSkill knows of it.
    if (skillData->SkillType == SkillType::Buddy) {
        CreateBuddy(*skillData);
        return;
    }
    // Skills are matched by the address of their data. As dead entries were dropped just above, a
    // match here is live, and a skill whose object died is created afresh instead of gaining a
    // second entry.
    if (::Skills::Skill* owned = Find(skillData)) {
        owned->Upgrade();
        RaiseSkillUpdate();
        return;
    }
    CreateSkill(*skillData);
}

void SkillHolderService::CreateBuddy(const SkillData& skillData) {
    engine::Transform& hero = Hero();
    engine::InstantiateArgs args;
    // The offset runs along the fixed kRight axis and not the hero's own right, so turning the
    // hero does not change the side.
    args.position = hero.position() + BuddyOffset * engine::kRight;
    args.rotation = hero.rotation();
    args.parent = ProjectilesContainer();
    di::Instantiate(_diContainer, skillData.SkillPrefab, std::move(args));
}

void SkillHolderService::CreateSkill(const SkillData& skillData) {
    engine::Transform& hero = Hero();
    engine::InstantiateArgs args;
    args.position = hero.position();
    args.rotation = hero.rotation();
    // As a child of the hero the skill moves with it and is destroyed with it, which is how an
    // entry can outlive its object.
    args.parent = &hero;
    engine::SceneObject& instance = di::Instantiate(_diContainer, skillData.SkillPrefab, std::move(args));
    ::Skills::Skill* skill = instance.GetComponentInChildren<::Skills::Skill>(true);
    if (skill == nullptr) {
        // Removed at once, before the throw, so a bad template leaves no stray object under the
        // hero and no entry in the list.
        engine::DestroyImmediate(instance);
        throw std::runtime_error("skill template \"" + skillData.SkillPrefab + "\" of " + skillData.Label() +
                                 " carries no skill");
    }
    // Registered before Activate, so code that runs during activation already finds the skill in
    // the holder. The update is raised after Activate, so handlers the skill adds there are called
    // for its own arrival too.
    _activeSkills.emplace_back(&skillData, engine::Handle<::Skills::Skill>(skill));
    skill->Activate();
    ScreenAddSkill(*skill);
    RaiseSkillUpdate();
    PauseMenuAdd(*skill);
}

void SkillHolderService::RemoveSkill(const SkillData* skillData) {
    auto entry = std::find_if(_activeSkills.begin(), _activeSkills.end(),
                              [skillData](const auto& e) { return e.first == skillData; });
    if (entry == _activeSkills.end()) {
        throw std::out_of_range("skill " + (skillData ? skillData->Label() : std::string("<none>")) +
                                " is not owned");
    }
    // The handle is copied out first because erase invalidates the iterator.
    engine::Handle<::Skills::Skill> skill = entry->second;
    _activeSkills.erase(entry);
    if (::Skills::Skill* live = skill.get()) {
        // Switched off at once, so it does nothing more this frame; the object itself goes at
        // the end of the frame, so a caller may still touch it.
        live->object().SetActive(false);
        engine::Destroy(live->object());
        ScreenRemoveSkill(*live);
        PauseMenuRemove(*live);
    }
    // Raised once the entry is gone, so listeners recompute without the skill, and also when its
    // object had already died.
    RaiseSkillUpdate();
}

bool SkillHolderService::Has(const SkillData* skillData, ::Skills::Skill** skill) const {
    ::Skills::Skill* found = Find(skillData);
    // The out parameter is written in both cases and becomes null when the skill is not found.
    if (skill != nullptr) *skill = found;
    return found != nullptr;
}

bool SkillHolderService::CheckActiveSkills() const { return _activeSkills.size() > 1; }

void SkillHolderService::ShowSkillChooseScreen(bool shouldOpen) { ShowLevelUpOffer(ChooserGetSkills(), shouldOpen); }

void SkillHolderService::TryShowAd() {
    int levels = 0;
    for (const auto& [data, skill] : _activeSkills)
        if (const ::Skills::Skill* live = skill.get()) levels += live->Level.Value();
    // The sum has to exceed the limit: levels 2 and 1 make 3 and show no ad, 2 and 2 make 4 and
    // try one. The drag hint follows either way.
    if (levels > LevelsBeforeAd) AdHelper::TryShowInterstitial(AdHelper::SelectSkill);
    ShowDragHint();
}

void SkillHolderService::Enable() {}

void SkillHolderService::Disable() {
    OnSkillUpdate.Clear();
    // The list is moved to a local first, so anything that reacts to the objects being switched
    // off sees an empty holder and cannot disturb this loop.
    SkillMap owned = std::move(_activeSkills);
    _activeSkills.clear();
    for (const auto& [data, skill] : owned) {
        if (::Skills::Skill* live = skill.get()) {
            live->object().SetActive(false);
            engine::Destroy(live->object());
        }
    }
}

::Skills::Skill* SkillHolderService::Find(const SkillData* skillData) const {
    // An entry whose object has died gives null, so Has reports such a skill as not owned.
    for (const auto& [data, skill] : _activeSkills)
        if (data == skillData) return skill.get();
    return nullptr;
}

engine::Transform& SkillHolderService::Hero() const {
    engine::Transform* hero = _playerTransform.get();
    if (hero == nullptr) throw std::logic_error("a skill was added with no hero in the run");
    return *hero;
}

void SkillHolderService::RaiseSkillUpdate() { OnSkillUpdate.Invoke(); }

}  // namespace Infrastructure::Services::Skills
