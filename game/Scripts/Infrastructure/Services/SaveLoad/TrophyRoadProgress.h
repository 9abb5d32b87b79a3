// Trophy points earned and already collected on the trophy road (100 points a chapter).
#pragma once

namespace Infrastructure::Services {

struct TrophyRoadProgress {
    float Progress = 0;
    float CollectedProgress = 0;
};

}  // namespace Infrastructure::Services
