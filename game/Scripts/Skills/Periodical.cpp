#include "Scripts/Skills/Periodical.h"

#include <algorithm>

#include "engine/Time.h"

#include "Scripts/Infrastructure/Services/Player/PlayerStatsService.h"
#include "Scripts/Infrastructure/StaticData/Skills/SkillData.h"

namespace Skills {

void Periodical::Activate() {
    // The hero's Cooldown statistic is read only here: a change of it reaches the skill at its
    // next level change.
    RecomputeOnLevel([this] {
        Cooldown = Data().GetFloatValue(UpgradeType::Cooldown, Level.Value(),
                                        Stats().GetCurrentFloat(UpgradeType::Cooldown).Value());
    });
    _skillActivator = StartRoutine(Activator());
}

void Periodical::Deactivate() {
    if (_skillActivator.running()) StopRoutine(_skillActivator);
}

engine::Routine Periodical::Activator() {
    for (;;) {
        float elapsed = 0.f;
        while (_firedFrame == engine::Time::FrameCount()) co_await engine::EndOfFrame();
        while (!ActivateSkill()) co_await engine::EndOfFrame();
        _firedFrame = engine::Time::FrameCount();

        // Each frame's time counts once, the firing frame's included (also when the first
        // firing came inside Activate and the first wait ends in that same frame). Cooldown is
        // read anew at every step, so a level gained meanwhile applies at once; the next attempt
        // comes in the frame in which the cooldown runs out.
        std::int64_t countedFrame = -1;
        for (;;) {
            if (countedFrame != engine::Time::FrameCount()) {
                countedFrame = engine::Time::FrameCount();
                elapsed = std::clamp(elapsed + engine::Time::Delta(), 0.f, std::max(Cooldown, 0.f));
            }
            if (!(elapsed < Cooldown)) break;
            CooldownProgress.SetValue(elapsed / Cooldown);
            co_await engine::EndOfFrame();
        }
        CooldownProgress.SetValue(1.f);
    }
}

}  // namespace Skills
