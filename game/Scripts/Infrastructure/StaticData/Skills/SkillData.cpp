/*
 * Works out a skill's statistic values per level from base entries and a repeating list of steps,
 * and keeps both in line with the kind registry. On load the fields are read, kinds are checked,
 * the base lists and then the steps are normalised, and the preview is built last because it runs
 * the level arithmetic on the finished lists. A base lookup throws unless exactly one entry
 * exists, while a step without an entry for a kind leaves the value as it was. Changing the kinds
 * afterwards needs a Refresh to bring lists, steps and preview back into agreement.
 */
#include "Scripts/Infrastructure/StaticData/Skills/SkillData.h"

#include <algorithm>
#include <stdexcept>

#include "Scripts/Infrastructure/AssetData/AssetPath.h"
#include "Scripts/Infrastructure/StaticData/DataError.h"
#include "Scripts/Infrastructure/StaticData/PlayerVariants/StatListNormalizer.h"
#include "Scripts/Infrastructure/StaticData/PlayerVariants/StatisticKindCheck.h"
#include "Scripts/Infrastructure/StaticData/SafeMath.h"
#include "Scripts/Infrastructure/StaticData/Skills/SkillHelper.h"
#include "engine/Resources.h"

namespace Infrastructure::StaticData {
namespace {

std::string KindText(UpgradeType type) { return std::to_string(static_cast<int>(type)); }

bool Contains(const std::vector<UpgradeType>& types, UpgradeType type) {
    return std::find(types.begin(), types.end(), type) != types.end();
}

// Moves entries that sit in the wrong list for their kind (fraction to whole number truncates,
// whole number to fraction keeps the value and reads as a percentage) and fills the kinds that
// have no entry.
void ArrangeEntries(std::vector<UpgradeFloatContainer>& floats, std::vector<UpgradeIntContainer>& ints,
                    const std::vector<UpgradeType>& kinds, const UpgradeTypeComparator& registry, float newFloat) {
    // Single throws for a kind without exactly one registry row, so kinds have to be checked
    // against the registry before they get here.
    auto typeOf = [&](UpgradeType t) { return registry.Single(t).DataType; };
    // Moving runs first so that the fill sees entries in their final lists, and sorting runs last
    // so that moved and added entries are ordered too.
    MoveToOwnList(floats, ints, typeOf, "%");
    for (UpgradeType t : kinds) AddIfMissing(floats, ints, t, typeOf(t), newFloat, "%");
    SortByKind(floats, ints);
}

// Null is a normal result here: a step need not change every kind. The pointer aims into the list
// and is valid only while the list is not modified.
template <class C>
const C* FirstOfKind(const std::vector<C>& list, UpgradeType type) {
    for (auto& c : list)
        if (c.UpgradeType == type) return &c;
    return nullptr;
}

template <class C>
const C& SingleOfKind(const std::vector<C>& list, UpgradeType type, const std::string& skill, const char* what) {
    const C* found = nullptr;
    for (auto& c : list) {
        if (c.UpgradeType != type) continue;
        // The scan goes on past the first match to reach this check, so an ambiguous value raises
        // an error instead of depending on list order.
        if (found) throw std::out_of_range("skill " + skill + " lists the " + what + " kind " + KindText(type) + " twice");
        found = &c;
    }
    if (!found) throw std::out_of_range("skill " + skill + " has no " + what + " kind " + KindText(type));
    return *found;
}

}  // namespace

std::string Upgrade::StepName() const { return "Upgrade Step " + std::to_string(StepNumber); }

// Does nothing until the skill has supplied both its kinds and the registry. The step's kinds are
// trimmed first because the two entry lists are then trimmed against them. A fraction filled in
// gets 0, a change of 0 percent, which multiplies by 1.00.
void Upgrade::OnValueChanged() {
    if (!GetAvailableUpgradeTypes || !UpgradeTypeComparator) return;
    const auto& available = *GetAvailableUpgradeTypes;
    std::erase_if(UpgradeTypes, [&](UpgradeType t) { return !Contains(available, t); });
    std::erase_if(UpgradeFloatContainers, [&](const auto& c) { return !Contains(UpgradeTypes, c.UpgradeType); });
    std::erase_if(UpgradeIntContainers, [&](const auto& c) { return !Contains(UpgradeTypes, c.UpgradeType); });
    ArrangeEntries(UpgradeFloatContainers, UpgradeIntContainers, UpgradeTypes, *UpgradeTypeComparator, 0.f);
}

std::string SkillData::Label() const {
    if (!SkillName.empty()) return "\"" + SkillName + "\"";
    return _file.empty() ? std::string("<unnamed>") : _file;
}

const UpgradeFloatContainer& SkillData::BaseFloat(UpgradeType type) const {
    return SingleOfKind(BaseFloatUpgrades, type, Label(), "fractional");
}

const UpgradeIntContainer& SkillData::BaseInt(UpgradeType type) const {
    return SingleOfKind(BaseIntUpgrades, type, Label(), "whole-number");
}

const Upgrade& SkillData::Step(int index) const {
    // Guarded: an empty step list would otherwise be an integer division by zero.
    if (Upgrades.empty()) throw std::out_of_range("skill " + Label() + " has no upgrade steps to level up with");
    // Has to come before the cast below, which would turn a negative index into a huge unsigned
    // one and pick an arbitrary step. With three steps, index 4 wraps to 4 % 3 = 1, the second
    // step.
    if (index < 0) throw std::out_of_range("skill " + Label() + ": no upgrade step for a negative level");
    return Upgrades[static_cast<size_t>(index) % Upgrades.size()];
}

// Level L applies steps 0 to L - 2 to the base percentage. With base 100 and steps of 10 and 20,
// level 1 gives 100, level 2 gives 110 and level 3 gives 132, so the changes compound. Level 0
// stands for a skill not yet owned and gives 0 without looking up the kind.
float SkillData::GetFloatModificator(UpgradeType upgradeType, int level) const {
    if (level == 0) return 0.f;
    float m = BaseFloat(upgradeType).Value;
    for (int i = 0; i <= level - 2; ++i) {
        if (const auto* entry = FirstOfKind(Step(i).UpgradeFloatContainers, upgradeType))
            m = m * (entry->Value + 100.f) / 100.f;
    }
    return m;
}

// The modificator is a percentage of the caller's base: 132 with a base value of 50 gives 66.
float SkillData::GetFloatValue(UpgradeType upgradeType, int level, float baseValue) const {
    return GetFloatModificator(upgradeType, level) * baseValue / 100.f;
}

// At level 1 the delta is the whole base percentage, since level 0 counts as 0; with the values
// 110 and 132, level 3 gives 22.
float SkillData::GetFloatDeltaFor(UpgradeType upgradeType, int level) const {
    return GetFloatModificator(upgradeType, level) - GetFloatModificator(upgradeType, level - 1);
}

// Adds steps 0 to level - 2 to the base: base 2 with steps of 1 and 3 gives 6 at level 3. At level
// 1 and below the loop does not run and the base itself comes back.
int SkillData::GetIntValueForLevel(UpgradeType upgradeType, int level) const {
    long long value = BaseInt(upgradeType).Value;
    for (int i = 0; i <= level - 2; ++i) {
        if (const auto* entry = FirstOfKind(Step(i).UpgradeIntContainers, upgradeType)) value += entry->Value;
        // Clamping after each addition keeps the sum within int, so the final cast is exact; a
        // later negative step counts down from the clamped value.
        value = ClampToInt(value);
    }
    return static_cast<int>(value);
}

int SkillData::GetIntValue(UpgradeType upgradeType, int level, int baseValue) const {
    return ClampToInt(static_cast<long long>(baseValue) + GetIntValueForLevel(upgradeType, level));
}

// Subtracts in long long because two ints of opposite sign can differ by more than an int holds.
// At level 1 the result is 0, as levels 0 and 1 both give the base.
int SkillData::GetIntDelta(UpgradeType upgradeType, int level) const {
    return ClampToInt(static_cast<long long>(GetIntValueForLevel(upgradeType, level)) -
                      GetIntValueForLevel(upgradeType, level - 1));
}

const Upgrade& SkillData::GetUpgradeFor(int level) const { return Step(level); }

void SkillData::SetUpgradeTypes(std::vector<UpgradeType> types) {
    _upgradeTypes.clear();
    // A repeated kind keeps its first place, so 3, 1, 3 becomes 3, 1 and each kind yields at most
    // one upgrade line.
    for (UpgradeType t : types)
        if (!Contains(_upgradeTypes, t)) _upgradeTypes.push_back(t);
}

void SkillData::Refresh(const UpgradeTypeComparator& upgradeTypeComparator) {
    NormalizeLists(upgradeTypeComparator);
    RefreshPredictors();
}

void SkillData::NormalizeLists(const UpgradeTypeComparator& upgradeTypeComparator) {
    // Only the address is kept, here and in each step, so the registry must outlive the skill or
    // be replaced by another Refresh.
    _upgradeTypeComparator = &upgradeTypeComparator;
    std::erase_if(BaseFloatUpgrades, [&](const auto& c) { return !Contains(_upgradeTypes, c.UpgradeType); });
    std::erase_if(BaseIntUpgrades, [&](const auto& c) { return !Contains(_upgradeTypes, c.UpgradeType); });
    // A fraction kind without a base entry starts at 100 percent, which leaves the caller's base
    // value unchanged.
    ArrangeEntries(BaseFloatUpgrades, BaseIntUpgrades, _upgradeTypes, upgradeTypeComparator, 100.f);
    for (size_t p = 0; p < Upgrades.size(); ++p) {
        Upgrade& step = Upgrades[p];
        // Copied again on each run so that a changed kind set reaches the steps; both this and the
        // registry must be set before OnValueChanged, which otherwise returns at once.
        step.GetAvailableUpgradeTypes = _upgradeTypes;
        step.UpgradeTypeComparator = &upgradeTypeComparator;
        step.StepNumber = static_cast<int>(p) + 1;
        step.OnValueChanged();
    }
}

void SkillData::RefreshPredictors() {
    // Cleared ahead of the early return, so a skill that has lost its steps shows no stale
    // preview.
    _predictors.clear();
    // Without steps no level past the first can be previewed (buddies never level up).
    if (Upgrades.empty() || !_upgradeTypeComparator) return;
    // Each preview compares a level with the one after it, so level 10 also computes level 11 and
    // reads step index 9, wrapping round when there are fewer steps.
    for (int level = 1; level <= 10; ++level) {
        Predictor predictor;
        predictor._currentIndex = level;
        for (auto& line : SkillHelper::GetSkillUpgradeInfo(*this, level, *_upgradeTypeComparator)) {
            if (!predictor.TextPreview.empty()) predictor.TextPreview += "\n";
            predictor.TextPreview += line.Name + " " + line.BaseValue + " " + line.AddValue;
        }
        _predictors.push_back(std::move(predictor));
    }
}

void SkillData::VisitFields(engine::FieldReader& f) {
    _file = f.file();
    std::vector<UpgradeType> kinds;
    f("Icon", Icon)("SkillPrefab", SkillPrefab)("SkillType", SkillType)("SkillName", SkillName)(
        "Description", Description)("_upgradeTypes", kinds)("BaseFloatUpgrades", BaseFloatUpgrades)(
        "BaseIntUpgrades", BaseIntUpgrades)("Upgrades", Upgrades)("UseShadowBand", UseShadowBand)(
        "LevelForShadowBan", LevelForShadowBan);
    // The kinds go through a local list and the setter so that duplicates in the data are dropped.
    SetUpgradeTypes(std::move(kinds));
}

void SkillData::OnLoaded() {
    const auto& registry =
        engine::Resources::Shared().Load<UpgradeTypeComparator>(AssetData::AssetPath::UpgradeTypeComparator);
    using Type = Infrastructure::StaticData::SkillType;
    if (SkillType != Type::Active && SkillType != Type::Passive && SkillType != Type::Buddy)
        RejectData(_file, "SkillType", "must be 0 (Active), 1 (Passive) or 2 (Buddy)");
    // These checks must precede NormalizeLists, which would silently erase base entries of a kind
    // the skill does not list, and whose registry lookup throws without naming the file or field.
    RejectUnknownKinds(_upgradeTypes, registry, _file, "_upgradeTypes");
    RejectUnknownKinds(BaseFloatUpgrades, registry, _file, "BaseFloatUpgrades");
    RejectUnknownKinds(BaseIntUpgrades, registry, _file, "BaseIntUpgrades");
    for (size_t i = 0; i < Upgrades.size(); ++i) {
        const std::string step = "Upgrades[" + std::to_string(i) + "].";
        RejectUnknownKinds(Upgrades[i].UpgradeTypes, registry, _file, step + "UpgradeTypes");
        RejectUnknownKinds(Upgrades[i].UpgradeFloatContainers, registry, _file, step + "UpgradeFloatContainers");
        RejectUnknownKinds(Upgrades[i].UpgradeIntContainers, registry, _file, step + "UpgradeIntContainers");
    }
    // Any level above 1 reads a step, and Step throws on an empty list.
    if (SkillType != Type::Buddy && Upgrades.empty())
        RejectData(_file, "Upgrades", "a skill that can gain levels needs at least one upgrade step");

    NormalizeLists(registry);
    // Moving misplaced entries can leave a kind with two base values; every lookup would fail.
    for (UpgradeType t : _upgradeTypes) {
        const auto n =
            std::count_if(BaseFloatUpgrades.begin(), BaseFloatUpgrades.end(),
                          [&](const auto& c) { return c.UpgradeType == t; }) +
            std::count_if(BaseIntUpgrades.begin(), BaseIntUpgrades.end(),
                          [&](const auto& c) { return c.UpgradeType == t; });
        if (n > 1) RejectData(_file, "BaseFloatUpgrades", "statistic kind " + KindText(t) + " has more than one base value");
    }
    // Building the preview looks up base values and would throw on a doubled kind, so it waits
    // until the check above has reported that with its file.
    RefreshPredictors();
}

}  // namespace Infrastructure::StaticData
