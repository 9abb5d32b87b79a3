// Draws the skills offered at each level-up and at the start-of-run pick: one from a list of
// active skills, one from a list of passives and one from the whole pool, within the hero's slots.
#pragma once

#include <utility>
#include <vector>

#include "di/Di.h"
#include "engine/Handle.h"

#include "Scripts/Infrastructure/StaticData/Skills/SkillData.h"
// Whoever binds this class resolves its collaborators, so their full classes come with it.
#include "Scripts/Infrastructure/Services/InGameStats/InGameStatsService.h"
#include "Scripts/Infrastructure/Services/SaveLoad/PersistentProgressService.h"
namespace Infrastructure::StaticData {
class PlayerVariant;
class SkillChooseHelper;
class TrophyConstructor;
}  // namespace Infrastructure::StaticData
namespace Skills {
class Skill;
}

namespace Infrastructure::Services::Skills {

class SkillChooser {
public:
    using Interfaces = di::Interfaces<>;
    using Inject = di::Ctor<PersistentProgressService&, InGameStats::InGameStatsService&>;

    using SkillList = std::vector<const StaticData::SkillData*>;
    // The holder's owned skills, data to live skill (the holder's own map type).
    using SkillsInUse = std::vector<std::pair<const StaticData::SkillData*, engine::Handle<::Skills::Skill>>>;

    // What the draws depend on: a uniform permutation and a uniform value in [0, 1].
    class RandomSource {
    public:
        virtual ~RandomSource() = default;
        virtual void Shuffle(SkillList& skills) = 0;
        virtual float Value() = 0;
    };

    // The first runs of a player draw from the tutorial pools.
    static constexpr int TutorialRuns = 2;
    static constexpr int OfferSize = 3;
    static constexpr float MinimalBanRoll = 0.0001f;

    // Loads both pool assets and the trophy road's.
    SkillChooser(PersistentProgressService& progressService, InGameStats::InGameStatsService& inGameStatsService);

    // Run start: its slots limit what may be offered.
    void SetPlayerVariant(const StaticData::PlayerVariant& playerVariant);

    // Up to three distinct skills in random order. Fewer only when the pools and slots leave
    // fewer acceptable skills: a list without one falls back to itself before the shadow ban,
    // then to any owned skill; an empty offer means there is nothing to pick.
    SkillList GetSkills(const SkillsInUse& skillsInUse);

    // Null: the running engine's shared generator.
    void SetRandomSource(RandomSource* random) { _random = random; }

    // The pool assets used this run and the skills locked at the collected progress.
    const StaticData::SkillChooseHelper& GetActualHelper() const;
    SkillList LockedSkills() const;

private:
    struct Draw;

    RandomSource& Random();

    const StaticData::SkillChooseHelper& _tutorialHelper;
    const StaticData::SkillChooseHelper& _helper;
    PersistentProgressService& _progressService;
    InGameStats::InGameStatsService& _inGameStatsService;
    const StaticData::PlayerVariant* _playerVariant = nullptr;
    const StaticData::TrophyConstructor& _trophyConstructor;
    RandomSource* _random = nullptr;
};

}  // namespace Infrastructure::Services::Skills
