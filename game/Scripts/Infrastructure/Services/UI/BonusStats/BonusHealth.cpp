/*
 * Points the shared row logic of BonusStat at the saved health level, handing out the progress's
 * own property rather than a copy, so subscribers see purchases.
 */
#include "Scripts/Infrastructure/Services/UI/BonusStats/BonusHealth.h"

#include "engine/Resources.h"

#include "Scripts/Infrastructure/Services/SaveLoad/PersistentProgressService.h"

namespace Infrastructure::Services::BonusStats {

ENGINE_REGISTER_COMPONENT(BonusHealth, "BonusHealth");
[[maybe_unused]] static const bool kBonusHealthInjectable = di::RegisterInjectable<BonusHealth>();

rx::ReactiveProperty<int>& BonusHealth::UpgradeLevel() const { return Stats().BonusHealthLevel; }

}  // namespace Infrastructure::Services::BonusStats
