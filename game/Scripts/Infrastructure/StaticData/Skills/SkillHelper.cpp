/*
 * Turns a skill's level arithmetic into display lines. For each kind the registry row selects the
 * fractional or the whole-number path, which compares the value at the level with the one at the
 * next level and gives no line when they agree. Fractions are shown either as percentages or
 * scaled by the base hero's statistic. Their text is rounded on a string of decimal digits, so
 * that halves do not depend on how a float is stored in binary.
 */
#include "Scripts/Infrastructure/StaticData/Skills/SkillHelper.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "Scripts/Infrastructure/AssetData/AssetPath.h"
#include "Scripts/Infrastructure/StaticData/SafeMath.h"
#include "Scripts/Infrastructure/StaticData/Skills/SkillData.h"
#include "engine/Resources.h"

namespace Infrastructure::StaticData {
namespace {

// |value| with at most `decimals` decimals, rounded half away from zero on its first seven
// significant digits, trailing zeros dropped.
std::string FormatDecimals(float value, int decimals) {
    // NaN and infinities print without digits or exponent, so they must leave before the buffer is
    // taken apart.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char buffer[32];
    // For 12.5 the buffer holds 1.250000e+01: the digits become 1250000 and the exponent, read
    // from just after the e, is 1.
    std::snprintf(buffer, sizeof buffer, "%.6e", static_cast<double>(std::fabs(value)));
    // buffer: d.dddddde[+-]XX
    std::string digits;
    digits += buffer[0];
    digits.append(buffer + 2, 6);
    const int exponent = std::atoi(buffer + 9);
    // For 12.5 without decimals this is 2: the digits 12 are kept and the following 5 rounds them
    // up to 13.
    const int keep = exponent + 1 + decimals;  // digits of value x 10^decimals before its point

    std::string scaled;  // round(|value| x 10^decimals) in decimal digits
    if (keep <= 0) {
        // At 0 the first digit lies just behind the last place shown and can still round up: 0.006
        // with two decimals becomes 0.01. Below 0 the value is too small to round to anything but
        // 0.
        scaled = (keep == 0 && digits[0] >= '5') ? "1" : "0";
    } else if (keep >= static_cast<int>(digits.size())) {
        // All seven digits lie before the cut, so there is nothing to round and zeros fill the
        // remaining places.
        scaled = digits + std::string(static_cast<size_t>(keep) - digits.size(), '0');
    } else {
        scaled = digits.substr(0, static_cast<size_t>(keep));
        if (digits[static_cast<size_t>(keep)] >= '5') {
            // Carries through trailing nines: 9.96 with one decimal keeps 99, the next digit 6
            // turns it into 00, and the 1 put in front gives 100, shown as 10.
            int i = static_cast<int>(scaled.size()) - 1;
            while (i >= 0 && scaled[static_cast<size_t>(i)] == '9') scaled[static_cast<size_t>(i--)] = '0';
            if (i < 0) scaled.insert(scaled.begin(), '1');
            else ++scaled[static_cast<size_t>(i)];
        }
    }
    // Returns before the sign is added, so a tiny negative value reads 0 and not -0.
    if (scaled.find_first_not_of('0') == std::string::npos) return "0";
    // Pads so that at least one digit is left before the point: 0.05 with two decimals has the
    // digit 5, which becomes 005 and then 0.05.
    if (static_cast<int>(scaled.size()) <= decimals)
        scaled.insert(0, static_cast<size_t>(decimals) + 1 - scaled.size(), '0');
    std::string whole = scaled.substr(0, scaled.size() - static_cast<size_t>(decimals));
    std::string fraction = scaled.substr(scaled.size() - static_cast<size_t>(decimals));
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    std::string text = value < 0 ? "-" : "";
    text += whole;
    if (!fraction.empty()) text += "." + fraction;
    return text;
}

}  // namespace

std::string SkillHelper::ProcessFloatToText(float value) {
    // The limits apply to the value before rounding, so exactly 10 takes the one-decimal path.
    // Negative values and NaN fail both comparisons and take the last one.
    if (value > 10) return FormatDecimals(value, 0);
    if (value > 1) return FormatDecimals(value, 1);
    return FormatDecimals(value, 2);
}

std::optional<SkillShortInfo> SkillHelper::GetFloatShortInfo(const SkillData& skillData, UpgradeType upgradeType,
                                                             int level, const std::string& name,
                                                             const BasePlayer& basePlayer) {
    const float m0 = skillData.GetFloatModificator(upgradeType, level);
    const float m1 = skillData.GetFloatModificator(upgradeType, level + 1);
    ShowType showType = ShowType::FromBaseValue;
    for (auto& c : skillData.BaseFloatUpgrades)
        if (c.UpgradeType == upgradeType) {
            showType = c.ShowType;
            break;
        }
    float now = m0;
    float next = m1;
    std::string unit;
    if (showType == ShowType::FromPercent) {
        unit = "%";
    } else {
        const float base = basePlayer.GetFloat(upgradeType);
        // With percentages of 100 and 110 and a base statistic of 50, the line shows 50 and +5.
        now = m0 / 100.f * base;
        next = m1 / 100.f * base;
    }
    const float delta = std::fabs(next - now);
    // Written as a negated comparison so that a NaN difference is left out too, along with changes
    // of 0.0001 or less.
    if (!(delta > 0.0001f)) return std::nullopt;
    return SkillShortInfo(name, ProcessFloatToText(now) + unit,
                          std::string(m0 < m1 ? "+" : "-") + ProcessFloatToText(delta) + unit);
}

std::optional<SkillShortInfo> SkillHelper::GetIntShortInfo(const SkillData& skillData, UpgradeType upgradeType,
                                                           int level, const std::string& name) {
    const int b = skillData.GetIntValueForLevel(upgradeType, level);
    // The subtraction is widened because the gap between two ints can exceed the int range.
    const int d = ClampToInt(static_cast<long long>(skillData.GetIntValueForLevel(upgradeType, level + 1)) - b);
    if (d == 0) return std::nullopt;
    return SkillShortInfo(name, std::to_string(b), "+" + std::to_string(d));
}

std::vector<SkillShortInfo> SkillHelper::GetSkillUpgradeInfo(const SkillData& skillData, int level,
                                                             const UpgradeTypeComparator& upgradeTypeComparator) {
    const auto& basePlayer = engine::Resources::Shared().Load<BasePlayer>(AssetData::AssetPath::BasePlayerStats);
    std::vector<SkillShortInfo> lines;
    for (UpgradeType t : skillData.CurrentUpgradeTypes()) {
        const auto& row = upgradeTypeComparator.Single(t);
        std::optional<SkillShortInfo> line;
        switch (row.DataType) {
            case DataType::Float: line = GetFloatShortInfo(skillData, t, level, row.Name, basePlayer); break;
            case DataType::Int: line = GetIntShortInfo(skillData, t, level, row.Name); break;
            default: throw std::out_of_range("statistic kind " + std::to_string(static_cast<int>(t)) +
                                             " has an unknown value kind");
        }
        // Kinds without a change add nothing, so a position in the result does not match a
        // position in the kind list.
        if (line) lines.push_back(std::move(*line));
    }
    return lines;
}

}  // namespace Infrastructure::StaticData
