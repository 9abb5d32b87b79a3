// The run's experience record and kill count, kept for the result screens after the run
// and reset before every hero choice.
#pragma once

#include "di/Di.h"

#include "Scripts/Infrastructure/Services/IResettable.h"
#include "Scripts/Infrastructure/Services/InGameStats/ExperienceStats.h"

namespace Infrastructure::Services::InGameStats {

class InGameStatsService : public IResettable {
public:
    using Interfaces = di::Interfaces<IResettable>;

    // Made with the service and kept for the process: subscribers never go stale.
    InGameStats::ExperienceStats ExperienceStats;
    int EnemyDeathCount = 0;

    void CustomReset() override;
};

}  // namespace Infrastructure::Services::InGameStats
