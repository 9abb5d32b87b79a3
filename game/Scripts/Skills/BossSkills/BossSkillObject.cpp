/*
 * Ends spawned objects along with the skill that made them. Tie stores the skill's shared life
 * record in a component on the object, OwnerOf hands that record on to further spawns, and OnFrame
 * polls it.
 */
#include "Scripts/Skills/BossSkills/BossSkillObject.h"

#include "engine/SceneManager.h"

namespace Skills::BossSkills {

void BossSkillObject::Tie(engine::SceneObject& object, const Owner& owner) {
    if (owner == nullptr) return;
    BossSkillObject* tie = object.GetComponent<BossSkillObject>();
    // An object carries one tie: tying it again swaps the owner.
    if (tie == nullptr) tie = &object.AddComponent<BossSkillObject>();
    tie->_owner = owner;
}

BossSkillObject::Owner BossSkillObject::OwnerOf(const engine::SceneObject& object) {
    const BossSkillObject* tie = object.GetComponent<BossSkillObject>();
    return tie != nullptr ? tie->_owner : nullptr;
}

void BossSkillObject::OnFrame() {
    if (_owner != nullptr && !_owner->alive) {
        // Dropped first, so a later frame doesn't ask for the destruction again.
        _owner = nullptr;
        engine::Destroy(object());
    }
}

void BossSkillObject::Missing(const char* who, const char* field, const std::string& problem) {
    throw engine::LoadError(std::string(who) + ": field '" + field + "': " + problem);
}

}  // namespace Skills::BossSkills
