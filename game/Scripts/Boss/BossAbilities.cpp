/*
 * Builds the boss's skill objects from its variant and runs them in turn as a coroutine. Construct
 * and AttackDamage come before Initialize, which passes their current values to each skill.
 * Activate then starts the rotation and Deactivate stops it. Call Deactivate before Clear, because
 * the rotation takes its index modulo the list's size.
 */
#include "Scripts/Boss/BossAbilities.h"

#include "di/Di.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"

#include "Scripts/Infrastructure/Factories/PlayerFactory.h"
#include "Scripts/Infrastructure/Services/ParentService/ParentService.h"
#include "Scripts/Infrastructure/Services/Spawn/SpawnService.h"
#include "Scripts/Skills/BossSkills/BossSkillBehaviour.h"

namespace Boss {

ENGINE_REGISTER_COMPONENT(BossAbilities, "BossAbilities");
// Nothing needs the constant's value; it exists so that the registration runs during static
// initialisation.
[[maybe_unused]] static const bool kBossAbilitiesInjectable = di::RegisterInjectable<BossAbilities>();

void BossAbilities::Construct(Infrastructure::Factories::PlayerFactory& playerFactory,
                              Infrastructure::Services::ParentService& parentService,
                              Infrastructure::Services::Spawn::SpawnService& spawnService) {
    _playerFactory = &playerFactory;
    _parentService = &parentService;
    _spawnService = &spawnService;
}

void BossAbilities::VisitFields(engine::FieldReader& fields) { fields("_bossVariant", _bossVariant); }

void BossAbilities::Initialize() {
    if (!_bossVariant) return;
    engine::Resources& resources = engine::Resources::Shared();
    for (const auto& bossSkill : _bossVariant->Skills) {
        engine::InstantiateArgs args;
        args.parent = &transform();
        engine::SceneObject& copy = resources.Instantiate(bossSkill->SkillPrefab, args);
        auto* skill = copy.GetComponent<Skills::BossSkills::BossSkillBehaviour>();
        if (skill == nullptr) {
            // Removed before the throw, so a bad template leaves no stray object under the boss.
            engine::DestroyImmediate(copy);
            throw engine::LoadError(bossSkill->SkillPrefab + ": the boss skill template '" + bossSkill.path +
                                    "' names carries no boss skill behaviour");
        }
        // A template without its own record takes the one of the list it was made from.
        if (!skill->BossSkill) skill->BossSkill = bossSkill;
        _bossSkills.emplace_back(skill);
    }
    const engine::Handle<engine::Transform> player =
        _playerFactory != nullptr ? _playerFactory->PlayerTransform : engine::Handle<engine::Transform>{};
    // A separate pass after the list is complete, so a bad template throws before any skill is
    // initialised.
    for (auto& skill : _bossSkills)
        if (Skills::BossSkills::BossSkillBehaviour* s = skill.get())
            s->Initialize(_parentService, player, _spawnService, AttackDamage);
}

engine::Routine BossAbilities::SkillRotator() {
    if (_bossSkills.empty()) co_return;
    // With three skills i runs 0, 1, 2, 0; wrapping at each step also keeps it from overflowing.
    for (int i = 0;; i = (i + 1) % static_cast<int>(_bossSkills.size())) {
        Skills::BossSkills::BossSkillBehaviour* skill = GetSkillFor(i);
        // A skill whose object is gone ends the whole rotation; it is not skipped.
        if (skill == nullptr) co_return;
        co_await skill->Process();
    }
}

Skills::BossSkills::BossSkillBehaviour* BossAbilities::GetSkillFor(int level) const {
    if (_bossSkills.empty()) return nullptr;
    const int count = static_cast<int>(_bossSkills.size());
    // Adding the count makes negative levels wrap too: with 3 skills, -1 gives 2 and 4 gives 1.
    const int index = ((level % count) + count) % count;
    return _bossSkills[static_cast<std::size_t>(index)].get();
}

void BossAbilities::Clear() {
    for (auto& skill : _bossSkills)
        if (Skills::BossSkills::BossSkillBehaviour* s = skill.get()) engine::DestroyImmediate(s->object());
    _bossSkills.clear();
}

// Does not end a rotation already running, so pair each call with Deactivate.
void BossAbilities::Activate() { StartRoutine(SkillRotator()); }

void BossAbilities::Deactivate() { StopAllRoutines(); }

}  // namespace Boss
