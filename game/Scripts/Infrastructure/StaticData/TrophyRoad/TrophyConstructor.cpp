/*
 * Validates a list of rewards placed along a progress road, cuts windows out of it and reports
 * which heroes are reached and which skills are still locked. Loading enforces ascending positions
 * and limited gaps, and the window code builds on both. Where a window holds the last listed
 * reward or none at all, TrophyInfinityConstructor supplies the continuation. Coin tiers are
 * written to the copies in the window, so the stored list stays as loaded.
 */
#include "Scripts/Infrastructure/StaticData/TrophyRoad/TrophyConstructor.h"

#include <algorithm>

#include "Scripts/Infrastructure/StaticData/DataError.h"

namespace Infrastructure::StaticData {

namespace {
// The chapter a coin reward's tier is counted in: (100c, 100c + 100], so a reward on a whole
// chapter closes the one below it.
int TierChapter(int percentage) { return (percentage - 1) / 100; }
}  // namespace

void TrophyConstructor::VisitFields(engine::FieldReader& f) {
    _file = f.file();
    f("TrophyEntities", TrophyEntities)("TrophyInfinityConstructor", TrophyInfinityConstructor);
}

void TrophyConstructor::OnLoaded() {
    int previous = 0;
    for (size_t i = 0; i < TrophyEntities.size(); ++i) {
        const TrophyEntity& e = TrophyEntities[i];
        const std::string field = "TrophyEntities[" + std::to_string(i) + "]";
        // Equal positions pass; only a step backwards is refused, and for the first reward that
        // means a negative position.
        if (e.Percentage < previous) RejectData(_file, field + ".Percentage", "lies before the reward ahead of it");
        // With the road at the start its window begins 80 percent back.
        const int allowed = i == 0 ? WindowAhead - 30 : WindowBehind + WindowAhead;
        // A window is open at both ends and spans 250, so a gap of 249 always leaves a reward
        // inside it while one of 250 could leave it empty.
        if (e.Percentage - previous >= allowed)
            RejectData(_file, field + ".Percentage", "leaves a gap of " + std::to_string(allowed) + " or more");
        previous = e.Percentage;
        switch (e.TrophyType) {
            case TrophyType::Player:
                if (!e.PlayerVariant) RejectData(_file, field + ".PlayerVariant", "names no hero variant");
                break;
            case TrophyType::Skill:
                if (!e.SkillData) RejectData(_file, field + ".SkillData", "names no skill");
                break;
            case TrophyType::Slot:
                break;
            case TrophyType::Money:
                if (e.Amount <= 0) RejectData(_file, field + ".Amount", "pays no coins");
                break;
            default:
                RejectData(_file, field + ".TrophyType", "is no reward type");
        }
    }
    if (TrophyInfinityConstructor.AmountPerLevel < 0)
        RejectData(_file, "TrophyInfinityConstructor.AmountPerLevel", "is below 0");
}

// Coin rewards at 120, 150 and 200 share a chapter and get tiers 0, 1 and 2. The first position is
// tested before the last, so a lone coin reward has tier 0.
int TrophyConstructor::MoneyTierOf(const TrophyEntity& entity) const {
    const int chapter = TierChapter(entity.Percentage);
    std::vector<int> inChapter;
    for (const TrophyEntity& e : TrophyEntities)
        if (e.TrophyType == TrophyType::Money && TierChapter(e.Percentage) == chapter) inChapter.push_back(e.Percentage);
    std::sort(inChapter.begin(), inChapter.end());
    if (inChapter.empty() || entity.Percentage == inChapter.front()) return 0;
    return entity.Percentage == inChapter.back() ? 2 : 1;
}

std::vector<TrophyEntity> TrophyConstructor::GetEntitiesForPercent(float targetPercent) const {
    std::vector<TrophyEntity> window;
    bool reachesTheEnd = false;
    for (size_t i = 0; i < TrophyEntities.size(); ++i) {
        const auto p = static_cast<float>(TrophyEntities[i].Percentage);
        if (targetPercent - WindowBehind < p && p < targetPercent + WindowAhead) {
            window.push_back(TrophyEntities[i]);
            // Overwritten by each reward taken, so it ends up telling whether the last one in the
            // window is also the last one listed.
            reachesTheEnd = i + 1 == TrophyEntities.size();
        }
    }
    // Tiers are counted over the full list, not the window, so a reward keeps its tier as the
    // window moves.
    for (TrophyEntity& e : window)
        if (e.TrophyType == TrophyType::Money) e.MoneyTier = MoneyTierOf(e);
    if (!window.empty() && !reachesTheEnd) return window;
    // Continues from the last listed reward, or from the window's lower edge when the target is
    // past them all: a target of 1000 starts at 950.
    const int start = window.empty() ? static_cast<int>(targetPercent) - WindowBehind : window.back().Percentage;
    for (TrophyEntity& e : TrophyInfinityConstructor.Get(start, targetPercent + WindowAhead)) window.push_back(e);
    return window;
}

std::vector<TrophyEntity> TrophyConstructor::GetEntitiesUpTo(float from, float to) const {
    std::vector<TrophyEntity> all;
    // Each window reaches 200 ahead and 50 back, so steps of 200 overlap and leave no hole.
    for (float t = from;; t += WindowAhead) {
        // Neighbouring windows share a stretch of 50, so the same reward can turn up twice and is
        // added only once.
        for (const TrophyEntity& e : GetEntitiesForPercent(t))
            if (std::find(all.begin(), all.end(), e) == all.end()) all.push_back(e);
        // From 0 to 500 the windows sit at 0, 200 and 400, the last reaching 600. The result can
        // thus hold rewards beyond `to`, and up to 50 before `from`; it is not trimmed to the
        // range.
        if (t + WindowAhead > to) break;
    }
    std::stable_sort(all.begin(), all.end(),
                     [](const TrophyEntity& a, const TrophyEntity& b) { return a.Percentage < b.Percentage; });
    return all;
}

// A reward exactly at the progress counts as reached. The pointers refer to the loaded assets, and
// a variant named by several rewards appears once for each.
std::vector<const PlayerVariant*> TrophyConstructor::GetAllPersons(float progress) const {
    std::vector<const PlayerVariant*> persons;
    for (const TrophyEntity& e : TrophyEntities)
        if (static_cast<float>(e.Percentage) <= progress && e.PlayerVariant) persons.push_back(e.PlayerVariant.asset);
    return persons;
}

std::vector<const SkillData*> TrophyConstructor::GetLockedSkills(float progress) const {
    std::vector<const SkillData*> locked;
    // Strictly greater, so a skill exactly at the progress is no longer locked, in keeping with
    // GetAllPersons.
    for (const TrophyEntity& e : TrophyEntities)
        if (e.TrophyType == TrophyType::Skill && e.SkillData && static_cast<float>(e.Percentage) > progress)
            locked.push_back(e.SkillData.asset);
    return locked;
}

std::vector<const SkillData*> TrophyConstructor::GetLockedBuddies(float reachedProgress) const {
    std::vector<const SkillData*> locked = GetLockedSkills(reachedProgress);
    // The pointers can be followed without a null test because GetLockedSkills takes only rewards
    // whose skill reference is set.
    std::erase_if(locked, [](const SkillData* skill) { return skill->SkillType != SkillType::Buddy; });
    return locked;
}

}  // namespace Infrastructure::StaticData
