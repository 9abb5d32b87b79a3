/*
 * Builds the offer of skills a player chooses from. GetSkills gathers the owned skills and the
 * unlocked pool for the current level into a Draw, which makes one ordered list for active skills
 * and one for passive ones; a third list is the shuffled pool. One pick is taken from each list in
 * turn, skipping what is already offered and what has no free slot. SetPlayerVariant must come
 * first, since the variant supplies the slot counts.
 */
#include "Scripts/Infrastructure/Services/Skills/SkillChooser.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/Random.h"
#include "engine/Resources.h"

#include "Korvane/Scripts/Utils.h"

#include "Scripts/Infrastructure/AssetData/AssetPath.h"
#include "Scripts/Infrastructure/Services/InGameStats/InGameStatsService.h"
#include "Scripts/Infrastructure/Services/SaveLoad/PersistentProgressService.h"
#include "Scripts/Infrastructure/StaticData/PlayerVariants/PlayerVariant.h"
#include "Scripts/Infrastructure/StaticData/Skills/SkillChooseHelper.h"
#include "Scripts/Infrastructure/StaticData/TrophyRoad/TrophyConstructor.h"
#include "Scripts/Skills/Skill.h"

namespace Infrastructure::Services::Skills {

using StaticData::SkillData;
using StaticData::SkillType;

namespace {

class EngineRandom : public SkillChooser::RandomSource {
public:
    void Shuffle(SkillChooser::SkillList& skills) override { skills = Korvane::Scripts::Utils::Shuffle(skills); }
    float Value() override { return engine::Random::Shared().Value(); }
};

bool Contains(const SkillChooser::SkillList& list, const SkillData* skill) {
    return std::find(list.begin(), list.end(), skill) != list.end();
}

}  // namespace

// One offer's inputs and its rules.
struct SkillChooser::Draw {
    const SkillsInUse& skillsInUse;
    const StaticData::PlayerVariant& variant;
    int level;
    RandomSource& random;
    SkillList owned;
    SkillList all;

    // Takes the list by value, so the caller's order is left alone unless the list is moved in.
    SkillList Shuffled(SkillList list) const {
        random.Shuffle(list);
        return list;
    }

    bool Owns(const SkillData* skill) const { return Contains(owned, skill); }

    // An owned entry without a live skill counts as level 1; 0 means the skill is not owned.
    int OwnedLevel(const SkillData* skill) const {
        for (const auto& [data, live] : skillsInUse)
            if (data == skill) return live ? live->Level.Value() : 1;
        return 0;
    }

    int Slots(SkillType type) const {
        return type == SkillType::Active ? variant.ActiveSkillSlots : variant.PassiveSkillSlots;
    }

    // A new skill needs a free slot of its type; an owned one can always gain a level.
    bool CanAdd(const SkillData* skill) const {
        if (Owns(skill)) return true;
        // With three active slots and three active skills owned, a fourth active skill is refused,
        // while levels for the three are still allowed.
        const auto ofType = std::count_if(owned.begin(), owned.end(),
                                          [skill](const SkillData* s) { return s->SkillType == skill->SkillType; });
        return ofType < Slots(skill->SkillType);
    }

    // Owned skills past their mark are thinned out; each occurrence draws on its own.
    void ShadowBan(SkillList& list) const {
        // The index moves on only when nothing was erased, because erasing shifts the next skill
        // into the same position.
        for (size_t i = 0; i < list.size();) {
            const SkillData* skill = list[i];
            if (skill->UseShadowBand && Owns(skill)) {
                const int over = OwnedLevel(skill) - skill->LevelForShadowBan;
                if (over > 0) {
                    const float roll = std::clamp(random.Value(), MinimalBanRoll, 1.f);
                    // The chance to stay shrinks with each level past the mark: at level 5 with a
                    // mark of 3, over is 2 and the skill stays only for a roll up to 1/4. Once
                    // that limit drops below MinimalBanRoll, every occurrence is removed.
                    if (roll > 1.f / static_cast<float>(2 + over)) {
                        list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
                        continue;
                    }
                }
            }
            ++i;
        }
    }

    // Owned and new skills of the type, the parity of the level deciding which come first,
    // then the rest of the pool. `beforeBan` receives the list as it was before the shadow ban.
    SkillList ForType(SkillType type, SkillList& beforeBan) const {
        SkillList ownedOfType, newOfType, rest;
        for (const SkillData* skill : owned)
            if (skill->SkillType == type) ownedOfType.push_back(skill);
        for (const SkillData* skill : all)
            if (skill->SkillType == type && !Owns(skill)) newOfType.push_back(skill);
        ownedOfType = Shuffled(std::move(ownedOfType));
        newOfType = Shuffled(std::move(newOfType));
        // The rest holds everything in the pool except the new skills of this type, so it includes
        // the other type and the owned skills again. An owned skill can therefore occur twice in
        // the list and survive the ban through either place.
        for (const SkillData* skill : all)
            if (!Contains(newOfType, skill)) rest.push_back(skill);
        rest = Shuffled(std::move(rest));

        // At level 3 owned skills lead and upgrades are favoured; at level 4 new skills lead.
        SkillList list = level % 2 != 0 ? ownedOfType : newOfType;
        const SkillList& second = level % 2 != 0 ? newOfType : ownedOfType;
        list.insert(list.end(), second.begin(), second.end());
        list.insert(list.end(), rest.begin(), rest.end());
        beforeBan = list;
        ShadowBan(list);
        return list;
    }

    // Returns the first acceptable skill, so the order of the list is its priority. Null means
    // that nothing in it fits.
    const SkillData* Unique(const SkillList& list, const SkillList& offer) const {
        for (const SkillData* skill : list)
            if (!Contains(offer, skill) && CanAdd(skill)) return skill;
        return nullptr;
    }

    // The list's pick, else its pick without the ban, else any owned skill not offered yet.
    const SkillData* Pick(const SkillList& list, const SkillList& beforeBan, const SkillList& offer) const {
        if (const SkillData* skill = Unique(list, offer)) return skill;
        if (const SkillData* skill = Unique(beforeBan, offer)) return skill;
        // Owned skills pass CanAdd, so this last resort fails only when each of them is already in
        // the offer.
        return Unique(Shuffled(owned), offer);
    }
};

SkillChooser::SkillChooser(PersistentProgressService& progressService,
                           InGameStats::InGameStatsService& inGameStatsService)
    : _tutorialHelper(engine::Resources::Shared().Load<StaticData::SkillChooseHelper>(AssetData::AssetPath::TutorialSkills)),
      _helper(engine::Resources::Shared().Load<StaticData::SkillChooseHelper>(AssetData::AssetPath::StandartSkills)),
      _progressService(progressService),
      _inGameStatsService(inGameStatsService),
      _trophyConstructor(
          engine::Resources::Shared().Load<StaticData::TrophyConstructor>(AssetData::AssetPath::TrophyConstructor)) {}

// Only the address is kept, so the variant must outlive the offers made with it.
void SkillChooser::SetPlayerVariant(const StaticData::PlayerVariant& playerVariant) { _playerVariant = &playerVariant; }

// The count is read on every call, so the switch from tutorial to standard skills needs no
// notification.
const StaticData::SkillChooseHelper& SkillChooser::GetActualHelper() const {
    return _progressService.Progress().GameStats.PlayedLevelsCount < TutorialRuns ? _tutorialHelper : _helper;
}

SkillChooser::SkillList SkillChooser::LockedSkills() const {
    return _trophyConstructor.GetLockedSkills(_progressService.Progress().TrophyRoadProgress.CollectedProgress);
}

// A source set in _random takes precedence; otherwise one shared engine source is created on first
// use.
SkillChooser::RandomSource& SkillChooser::Random() {
    static EngineRandom engineRandom;
    return _random != nullptr ? *_random : engineRandom;
}

SkillChooser::SkillList SkillChooser::GetSkills(const SkillsInUse& skillsInUse) {
    if (_playerVariant == nullptr) throw std::logic_error("skills were offered before a hero variant was set");
    const int level = _inGameStatsService.ExperienceStats.RealLevel.Value();
    // The Draw refers to the caller's skills and to the random source, so it must not be kept
    // beyond this call.
    Draw draw{skillsInUse, *_playerVariant, level, Random(), {}, {}};
    for (const auto& entry : skillsInUse)
        if (entry.first != nullptr && !Contains(draw.owned, entry.first)) draw.owned.push_back(entry.first);

    const SkillList locked = LockedSkills();
    // Empty references, repeats and locked skills are left out of the pool. A locked skill that is
    // already owned stays in the owned list and can still be offered.
    for (const auto& ref : GetActualHelper().GetSkillsForLevel(level))
        if (ref && !Contains(draw.all, ref.asset) && !Contains(locked, ref.asset)) draw.all.push_back(ref.asset);

    SkillList activeBeforeBan, passiveBeforeBan;
    // The order of these three steps fixes the order in which random values are consumed, so
    // swapping them changes the offer a repeatable source yields.
    const SkillList activeList = draw.ForType(SkillType::Active, activeBeforeBan);
    const SkillList passiveList = draw.ForType(SkillType::Passive, passiveBeforeBan);
    const SkillList anyList = draw.Shuffled(draw.all);

    SkillList offer;
    // The third list is its own version before the ban, since no ban is applied to it. An owned
    // skill thinned out of the first two can still come up here.
    const std::pair<const SkillList*, const SkillList*> lists[] = {
        {&activeList, &activeBeforeBan}, {&passiveList, &passiveBeforeBan}, {&anyList, &anyList}};
    // Each pick sees the offer so far, which keeps the skills distinct. A list that yields nothing
    // adds nothing, so the offer may hold fewer than three skills or be empty.
    for (const auto& [list, beforeBan] : lists)
        if (const SkillData* skill = draw.Pick(*list, *beforeBan, offer)) offer.push_back(skill);
    // The final shuffle keeps a skill's position from showing which list it came from.
    return draw.Shuffled(std::move(offer));
}

}  // namespace Infrastructure::Services::Skills
