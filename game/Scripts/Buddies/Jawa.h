// The skill-carrying buddy: flies with a copy of a hero skill and uses it, the copy rising one
// level on every second skill change of the hero.
#pragma once

#include "engine/Fields.h"
#include "engine/Handle.h"

#include "Scripts/Buddies/BuddyCommon.h"

namespace engine {
class Animator;
}
namespace Infrastructure::StaticData {
class SkillData;
}
namespace Skills {
class Skill;
}

namespace Buddies {

class Jawa : public BuddyCommon {
public:
    using InjectBase = BuddyCommon;
    static constexpr const char* Speed = "Speed";
    static constexpr float AnimationSpeed = 3.f;

    void OnStart() override;
    void OnSkillUpdate() override;
    void VisitFields(engine::FieldReader& fields) override;

    Skills::Skill* skill() const { return _skill.get(); }

private:
    engine::AssetRef<Infrastructure::StaticData::SkillData> _targetSkill;
    engine::Handle<Skills::Skill> _skill;
    int _skillLevel = 0;
    engine::Handle<engine::Animator> _animator;
};

}  // namespace Buddies
