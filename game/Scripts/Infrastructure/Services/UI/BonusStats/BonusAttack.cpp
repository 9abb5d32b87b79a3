/*
 * Points the shared buying, pricing and text logic of BonusStat at the saved attack level; the
 * returned reference is live, so a purchase writes straight into the progress.
 */
#include "Scripts/Infrastructure/Services/UI/BonusStats/BonusAttack.h"

#include "engine/Resources.h"

#include "Scripts/Infrastructure/Services/SaveLoad/PersistentProgressService.h"

namespace Infrastructure::Services::BonusStats {

ENGINE_REGISTER_COMPONENT(BonusAttack, "BonusAttack");
[[maybe_unused]] static const bool kBonusAttackInjectable = di::RegisterInjectable<BonusAttack>();

rx::ReactiveProperty<int>& BonusAttack::UpgradeLevel() const { return Stats().BonusAttackLevel; }

}  // namespace Infrastructure::Services::BonusStats
