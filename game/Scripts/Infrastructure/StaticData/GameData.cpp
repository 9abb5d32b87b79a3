/*
 * Loads the game's data assets in one pass and follows the references inside them down to the
 * templates they name. LoadGameData drives it: each Load brings in an asset, and a TemplateCheck
 * then walks the result and requires every template it finds. CheckLevelHasEnemies covers what a
 * single asset cannot judge alone, namely the spawn tuning together with the list of enemy kinds.
 * Nothing is returned; the loaded assets stay with the Resources object, and a problem surfaces as
 * a rejection that names a file and a field.
 */
#include "Scripts/Infrastructure/StaticData/GameData.h"

#include <string>

#include "Scripts/Infrastructure/AssetData/AssetPath.h"
#include "Scripts/Infrastructure/StaticData/Boss/BossOrder.h"
#include "Scripts/Infrastructure/StaticData/DataError.h"
#include "Scripts/Infrastructure/StaticData/Enemy/EnemyDeathEffects.h"
#include "Scripts/Infrastructure/StaticData/Enemy/EnemyPrefabs.h"
#include "Scripts/Infrastructure/StaticData/Enemy/SpawnProperties.h"
#include "Scripts/Infrastructure/StaticData/PlayerVariants/BasePlayer.h"
#include "Scripts/Infrastructure/StaticData/PlayerVariants/PlayerVariantsOrder.h"
#include "Scripts/Infrastructure/StaticData/Skills/SkillChooseHelper.h"
#include "Scripts/Infrastructure/StaticData/TrophyRoad/TrophyConstructor.h"
#include "engine/Resources.h"

namespace Infrastructure::StaticData {
namespace {

using AssetData::AssetPath;

// Names one list element for an error message: At("DeathCrystals", 2) gives "DeathCrystals[2]".
std::string At(const char* field, size_t index) { return std::string(field) + "[" + std::to_string(index) + "]"; }

// Pairs each template path with the file and field it was read from, so that a missing template is
// reported against the asset to correct and not against the template itself.
class TemplateCheck {
public:
    explicit TemplateCheck(engine::Resources& resources) : _resources(resources) {}

    // An empty reference is skipped, not refused. Where a reference is mandatory, the asset that
    // holds it refuses the gap itself, as PlayerVariant::OnLoaded does for its start skills.
    void Skill(const engine::AssetRef<SkillData>& skill) {
        if (skill) RequireTemplate(FileOf(skill.path), "SkillPrefab", skill->SkillPrefab);
    }
    void Variant(const engine::AssetRef<PlayerVariant>& variant) {
        if (!variant) return;
        RequireTemplate(FileOf(variant.path), "PlayerModel", variant->PlayerModel);
        // Start skills are checked through the variant, so a skill that is in no skill pool still
        // has its template resolved.
        for (const auto& skill : variant->StartSkills) Skill(skill);
    }
    void Boss(const engine::AssetRef<BossVariant>& boss) {
        if (boss) RequireTemplate(FileOf(boss.path), "BossPrefab", boss->BossPrefab);
    }
    // Takes the loaded data and not a reference to it, so the file name comes from the fixed asset
    // path the data was loaded from.
    void Enemies(const EnemyPrefabs& enemies) {
        const std::string file = FileOf(AssetPath::EnemyPrefabs);
        RequireTemplate(file, "DeathEffect", enemies.DeathEffect);
        for (size_t i = 0; i < enemies.EnemyPrefabsList.size(); ++i)
            RequireTemplate(file, At("EnemyPrefabsList", i) + ".Prefab", enemies.EnemyPrefabsList[i].Prefab);
    }
    void Crystals(const EnemyDeathEffects& crystals) {
        const std::string file = FileOf(AssetPath::EnemyDeathEffects);
        // Each entry is a pair, and its second half is the template.
        for (size_t i = 0; i < crystals.DeathCrystals.size(); ++i)
            RequireTemplate(file, At("DeathCrystals", i), crystals.DeathCrystals[i].second);
    }

    std::string FileOf(const std::string& path) const { return _resources.FileOf(path).string(); }

private:
    // Held by reference, so the Resources object must outlive the check.
    engine::Resources& _resources;
};

// A kind whose frequency never rises above 0 is never part of a wave.
bool CanSpawn(const EnemyStats& kind) {
    // Only the values at the keyframes count: keys of 0, 0.5 and 0 let the kind spawn, while a
    // curve without keys does not.
    for (const engine::Keyframe& key : kind.OccurrenceFrequency.keys())
        if (key.value > 0.f) return true;
    return false;
}

// Needs both assets loaded. The order of the checks decides which message is given when several
// things are wrong at once.
void CheckLevelHasEnemies(const SpawnProperties& spawn, const EnemyPrefabs& enemies, const TemplateCheck& files) {
    const std::string spawnFile = files.FileOf(AssetPath::SpawnProperties);
    if (spawn.MaxEnemiesAmount < 1) RejectData(spawnFile, "MaxEnemiesAmount", "must be at least 1");
    // Equal amounts pass: a start of 10 with a cap of 10 is accepted, a start of 10 with a cap of
    // 8 is refused.
    if (spawn.MaxEnemiesAmount < spawn.StartEnemiesAmount)
        RejectData(spawnFile, "MaxEnemiesAmount",
                   "must not be below StartEnemiesAmount (" + std::to_string(spawn.StartEnemiesAmount) + ")");
    const std::string enemiesFile = files.FileOf(AssetPath::EnemyPrefabs);
    if (enemies.EnemyPrefabsList.empty()) RejectData(enemiesFile, "EnemyPrefabsList", "needs at least one enemy kind");
    // One kind that can spawn is enough; the others may have a frequency that stays at 0.
    bool anySpawns = false;
    for (const EnemyStats& kind : enemies.EnemyPrefabsList) anySpawns = anySpawns || CanSpawn(kind);
    if (!anySpawns)
        RejectData(enemiesFile, "EnemyPrefabsList",
                   "no kind can spawn: every OccurrenceFrequency is empty or never above 0");
}

}  // namespace

void LoadGameData(engine::Resources& resources) {
    TemplateCheck check(resources);
    // The spawn tuning before the enemies: the crystals' own check reads both.
    const auto& spawn = resources.Load<SpawnProperties>(AssetPath::SpawnProperties);
    const auto& enemies = resources.Load<EnemyPrefabs>(AssetPath::EnemyPrefabs);
    // Runs before the template checks, so a level without enemies is reported ahead of a missing
    // enemy template.
    CheckLevelHasEnemies(spawn, enemies, check);
    check.Enemies(enemies);
    check.Crystals(resources.Load<EnemyDeathEffects>(AssetPath::EnemyDeathEffects));

    // The result is not used: the base statistics name no template, and loading them here is
    // enough to have their kinds checked.
    resources.Load<BasePlayer>(AssetPath::BasePlayerStats);
    for (const auto& variant : resources.Load<PlayerVariantsOrder>(AssetPath::PlayerVariantsOrder).PlayerVariants)
        check.Variant(variant);
    // Both pools are walked through every level's list, so a skill listed at several levels is
    // checked once for each listing.
    for (const char* pools : {AssetPath::TutorialSkills, AssetPath::StandartSkills})
        for (const SkillsForLevel& pool : resources.Load<SkillChooseHelper>(pools).SkillsForLevels)
            for (const auto& skill : pool.Skills) check.Skill(skill);
    // A trophy's variant and skill are both handed over without a test, because the checks skip an
    // empty reference.
    for (const TrophyEntity& trophy : resources.Load<TrophyConstructor>(AssetPath::TrophyConstructor).TrophyEntities) {
        check.Variant(trophy.PlayerVariant);
        check.Skill(trophy.SkillData);
    }
    // The boss comes last in a run, so nothing else would load it before then.
    for (const auto& boss : resources.Load<BossOrder>(AssetPath::BossOrder).BossVariants) check.Boss(boss);
}

}  // namespace Infrastructure::StaticData
