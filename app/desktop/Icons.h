// The icon set the window draws: glyphs of Font Awesome 4.7 (Debian's fonts-font-awesome), by
// the names the look data and the world's renderers use.
#pragma once

#include <string_view>

namespace desktop {

inline constexpr const char* kIconFontPath = "/usr/share/fonts/truetype/font-awesome/fontawesome-webfont.ttf";

// The UTF-8 of a named icon, or empty when the set has none of that name.
std::string_view IconGlyph(std::string_view name);

}  // namespace desktop
