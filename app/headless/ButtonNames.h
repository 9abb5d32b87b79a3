// How the autopilot reads a button: the words of its name, and whether they say it is the way
// out of an offer without watching anything.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace headless {

// Lower-case words of a name, split at separators and at lower-to-upper case steps
// ("NoThanksButton" -> no, thanks, button; "Claim_x3" -> claim, x3).
std::vector<std::string> Words(std::string_view name);
bool HasWord(std::string_view name, std::string_view word);
// "No thanks", "Skip", "Close", "x1", "Continue", "Claim"...: whole words only, so "Closet" or
// "Note" are not declines.
bool IsDeclineName(std::string_view name);

}  // namespace headless
