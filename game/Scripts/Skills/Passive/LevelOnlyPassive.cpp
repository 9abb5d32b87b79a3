// A passive skill that keeps its level and does nothing else: the template of a passive whose
// statistics change is not wired yet, so it can be offered, picked and levelled all the same.
#include "Scripts/Skills/Passive/LevelOnlyPassive.h"

#include "di/Di.h"
#include "engine/Resources.h"

#include "Scripts/Infrastructure/Services/Player/PlayerStatsService.h"
#include "Scripts/Infrastructure/Services/Skills/SkillHolderService.h"

namespace Skills::Passive {

ENGINE_REGISTER_COMPONENT(LevelOnlyPassive, "LevelOnlyPassive");
[[maybe_unused]] static const bool kLevelOnlyPassiveInjectable = di::RegisterInjectable<LevelOnlyPassive>();

}  // namespace Skills::Passive
