// The boss's attack patterns: made from its variant's skill list when the boss is set up, run
// one after another in strict list order for as long as the boss lives.
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Handle.h"
#include "engine/Routine.h"

#include "Scripts/Infrastructure/StaticData/Boss/BossVariant.h"

namespace Infrastructure::Factories {
class PlayerFactory;
}
namespace Infrastructure::Services {
class ParentService;
}
namespace Infrastructure::Services::Spawn {
class SpawnService;
}
namespace Skills::BossSkills {
class BossSkillBehaviour;
}

namespace Boss {

class BossAbilities : public engine::Component {
public:
    // The boss's scaled attack, handed to every pattern.
    float AttackDamage = 0.f;

    void Construct(Infrastructure::Factories::PlayerFactory& playerFactory,
                   Infrastructure::Services::ParentService& parentService,
                   Infrastructure::Services::Spawn::SpawnService& spawnService);

    // Makes a copy of every pattern of the variant under the boss (plain copies, no injection),
    // in list order, and hands each the projectiles parent, the hero, the spawner and the attack.
    void Initialize();
    // Each pattern's turn to its end, then the next; the first again after the last.
    engine::Routine SkillRotator();
    // The pattern at `level` modulo the count; none when there are none.
    Skills::BossSkills::BossSkillBehaviour* GetSkillFor(int level) const;
    // Destroys every pattern's object (ending what each holds) and empties the list.
    void Clear();
    void Activate();
    void Deactivate();

    std::size_t SkillCount() const { return _bossSkills.size(); }
    const engine::AssetRef<Infrastructure::StaticData::BossVariant>& bossVariant() const { return _bossVariant; }

    void VisitFields(engine::FieldReader& fields) override;

private:
    engine::AssetRef<Infrastructure::StaticData::BossVariant> _bossVariant;
    std::vector<engine::Handle<Skills::BossSkills::BossSkillBehaviour>> _bossSkills;
    Infrastructure::Factories::PlayerFactory* _playerFactory = nullptr;
    Infrastructure::Services::ParentService* _parentService = nullptr;
    Infrastructure::Services::Spawn::SpawnService* _spawnService = nullptr;
};

}  // namespace Boss
