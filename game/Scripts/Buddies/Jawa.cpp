// The skill-carrying buddy: flies with a copy of a hero skill and uses it, the copy rising one
// level on every second skill change of the hero.
#include "Scripts/Buddies/Jawa.h"

#include <stdexcept>

#include "Scripts/Buddies/BuddyInjection.h"
#include "di/EngineBridge.h"
#include "di/InjectorRegistry.h"
#include "engine/Animator.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"

#include "Scripts/Infrastructure/StaticData/Skills/SkillData.h"
#include "Scripts/Skills/Skill.h"

namespace Buddies {

ENGINE_REGISTER_COMPONENT(Jawa, "Jawa");
[[maybe_unused]] static const bool kInjectable = di::RegisterInjectable<Jawa>();

void Jawa::VisitFields(engine::FieldReader& fields) {
    BuddyCommon::VisitFields(fields);
    fields("_targetSkill", _targetSkill);
    if (!_targetSkill) fields.Fail("_targetSkill", "the buddy needs the skill it carries");
}

void Jawa::OnStart() {
    BuddyCommon::OnStart();
    _animator = GetComponent<engine::Animator>();
    if (engine::Animator* animator = _animator.get()) animator->SetFloat(Speed, AnimationSpeed);
    if (!_targetSkill || DiContainer == nullptr) return;
    // Made through the container so the copy gets what a skill needs; not listed among the hero's.
    engine::InstantiateArgs args;
    args.position = transform().position();
    args.rotation = transform().rotation();
    args.parent = &transform();
    engine::SceneObject& made = di::Instantiate(*DiContainer, _targetSkill->SkillPrefab, std::move(args));
    Skills::Skill* skill = made.GetComponentInChildren<Skills::Skill>(true);
    if (skill == nullptr) {
        engine::DestroyImmediate(made);
        throw std::runtime_error("skill template \"" + _targetSkill->SkillPrefab + "\" carried by \"" +
                                 object().name() + "\" has no skill");
    }
    _skill = skill;
    skill->Activate();
}

void Jawa::OnSkillUpdate() {
    if (_skillLevel == 1) {
        if (Skills::Skill* skill = _skill.get()) skill->Upgrade();
        _skillLevel = 0;
    } else {
        ++_skillLevel;
    }
}

}  // namespace Buddies
