#include "Scripts/Infrastructure/StaticData/Boss/BossVariant.h"

#include <cmath>

#include "Scripts/Infrastructure/StaticData/DataError.h"
#include "Scripts/Infrastructure/StaticData/SafeMath.h"

namespace Infrastructure::StaticData {

BossVariant::Parametres BossVariant::GetParametres(int level, float bossLevelModificator) const {
    const float p = static_cast<float>(std::pow(static_cast<double>(bossLevelModificator), static_cast<double>(level)));
    return {TruncateToInt(static_cast<double>(p * Health)), Speed, p * AttackStrength};
}

void BossVariant::VisitFields(engine::FieldReader& f) {
    _file = f.file();
    f("BossPrefab", BossPrefab)("AttackStrength", AttackStrength)("Health", Health)("Speed", Speed)("Skills", Skills);
}

void BossVariant::OnLoaded() {
    if (!(Health >= 1)) RejectData(_file, "Health", "must be at least 1");
    for (size_t i = 0; i < Skills.size(); ++i)
        if (!Skills[i]) RejectData(_file, "Skills[" + std::to_string(i) + "]", "names no boss skill");
}

}  // namespace Infrastructure::StaticData
