// The static description of one skill: kind, texts, template, the statistic kinds it uses with
// their level-1 values, and the upgrade steps applied in a cycle as it gains levels.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "Scripts/Infrastructure/StaticData/PlayerVariants/UpgradeContainers.h"
#include "Scripts/Infrastructure/StaticData/PlayerVariants/UpgradeTypeComparator.h"
#include "engine/Fields.h"

namespace Infrastructure::StaticData {

enum class SkillType : int { Active = 0, Passive = 1, Buddy = 2 };

// One upgrade step: the kinds it changes, fractions as percentage changes applied by
// multiplication (10 means x1.10), whole numbers as additions.
struct Upgrade {
    std::vector<Infrastructure::StaticData::UpgradeType> UpgradeTypes;
    std::vector<UpgradeFloatContainer> UpgradeFloatContainers;
    std::vector<UpgradeIntContainer> UpgradeIntContainers;

    // Copied in by the skill's normalisation; the step normalises itself only once set.
    std::optional<std::vector<Infrastructure::StaticData::UpgradeType>> GetAvailableUpgradeTypes;
    const Infrastructure::StaticData::UpgradeTypeComparator* UpgradeTypeComparator = nullptr;
    int StepNumber = 0;  // position counted from 1

    std::string StepName() const;
    // Keeps only kinds of the skill, one entry per step kind in its value kind's list, sorted.
    void OnValueChanged();

    void VisitFields(engine::FieldReader& f) {
        f("UpgradeTypes", UpgradeTypes)("UpgradeFloatContainers", UpgradeFloatContainers)(
            "UpgradeIntContainers", UpgradeIntContainers);
    }
};

// Editor preview of one level: the upgrade lines written "Name BaseValue AddValue", one a line.
struct Predictor {
    std::string TextPreview;
    int _currentIndex = 0;
};

class SkillData {
public:
    std::string Icon;
    std::string SkillPrefab;  // resource path of the template carrying the skill (or the buddy's body)
    Infrastructure::StaticData::SkillType SkillType = Infrastructure::StaticData::SkillType::Active;
    std::string SkillName;
    std::string Description;
    std::vector<UpgradeFloatContainer> BaseFloatUpgrades;  // level-1 percentages (100 = the caller's base)
    std::vector<UpgradeIntContainer> BaseIntUpgrades;      // level-1 additions
    std::vector<Upgrade> Upgrades;
    bool UseShadowBand = false;
    int LevelForShadowBan = 0;

    // Level arithmetic; t is the kind, L the level. Fractions are computed in single precision.
    float GetFloatModificator(UpgradeType upgradeType, int level) const;
    float GetFloatValue(UpgradeType upgradeType, int level, float baseValue) const;
    float GetFloatDeltaFor(UpgradeType upgradeType, int level) const;
    int GetIntValueForLevel(UpgradeType upgradeType, int level) const;
    int GetIntValue(UpgradeType upgradeType, int level, int baseValue) const;
    int GetIntDelta(UpgradeType upgradeType, int level) const;
    const Upgrade& GetUpgradeFor(int level) const;

    // The kinds of this skill; their order is the order of the upgrade lines.
    const std::vector<UpgradeType>& CurrentUpgradeTypes() const { return _upgradeTypes; }
    void SetUpgradeTypes(std::vector<UpgradeType> types);
    static std::array<UpgradeType, kUpgradeTypeCount> GetAllUpgradeTypes() { return AllUpgradeTypes(); }

    const std::vector<Predictor>& Predictors() const { return _predictors; }
    // Normalises the base lists and the steps against the registry and rebuilds the preview.
    void Refresh(const UpgradeTypeComparator& upgradeTypeComparator);

    // A name for messages: the skill's name, or the file it came from.
    std::string Label() const;

    void VisitFields(engine::FieldReader& f);
    // Normalises on load and rejects data that would fail in play (unknown kinds, a kind listed
    // twice, a skill that can level up but has no upgrade steps).
    void OnLoaded();

private:
    const UpgradeFloatContainer& BaseFloat(UpgradeType type) const;
    const UpgradeIntContainer& BaseInt(UpgradeType type) const;
    const Upgrade& Step(int index) const;
    void NormalizeLists(const UpgradeTypeComparator& upgradeTypeComparator);
    void RefreshPredictors();

    std::vector<UpgradeType> _upgradeTypes;
    std::vector<Predictor> _predictors;
    const UpgradeTypeComparator* _upgradeTypeComparator = nullptr;
    std::string _file;
};

}  // namespace Infrastructure::StaticData
