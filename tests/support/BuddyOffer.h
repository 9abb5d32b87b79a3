// Every run opens on the buddy offer, time stopped until it is answered. Fixtures that start runs
// for something else answer it as a player who wants no buddy: the offer declined, then the
// frames of real time it waits before the run goes on.
#pragma once

#include "di/Di.h"

#include "Scripts/Infrastructure/Services/UI/BuddyPanel/BuddyPanelService.h"

namespace testsupport {

// `frames(n)` steps n frames of `dt` seconds. The decline's effect is had at once, without waiting
// out its fade-in: the offer's own tests hold that wait.
template <class Frames>
void DeclineBuddyOffer(di::Container& container, Frames&& frames, float dt = 0.02f) {
    using Infrastructure::Services::BuddyPanel::BuddyPanelService;
    container.Resolve<BuddyPanelService>().Hide();
    frames(static_cast<int>(BuddyPanelService::CompletionDelay / dt) + 2);
}

}  // namespace testsupport
