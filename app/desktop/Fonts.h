// The window's fonts: DejaVu Sans (regular and bold) for text, the icon font for icons, opened
// per pixel size on first use; also how wide a text is.
#pragma once

#include <SDL_ttf.h>

#include <string>
#include <unordered_map>

#include "TextLayout.h"

namespace desktop {

inline constexpr const char* kTextFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
inline constexpr const char* kBoldFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

class Fonts : public TextMetrics {
public:
    Fonts() = default;
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;
    ~Fonts() override;

    // The first missing font file with the package that installs it, or empty.
    static std::string Missing();

    // Null when the file cannot be opened. `outline` in pixels (0: none).
    TTF_Font* Get(int size, TextFace face, int outline = 0);
    float Width(std::string_view text, int size, TextFace face) override;

private:
    std::unordered_map<int, TTF_Font*> fonts_;
    std::string scratch_;
};

}  // namespace desktop
