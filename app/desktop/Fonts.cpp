/*
 * Each mix of size, face and outline is opened once and cached until destruction, and Width
 * measures with the same fonts that Get hands out. Callers must not close them.
 */
#include "Fonts.h"

#include <algorithm>
#include <filesystem>

#include "Icons.h"

namespace desktop {

Fonts::~Fonts() {
    for (auto& [key, font] : fonts_)
        if (font) TTF_CloseFont(font);
}

std::string Fonts::Missing() {
    if (!std::filesystem::exists(kTextFontPath)) return std::string(kTextFontPath) + " (apt-get install fonts-dejavu-core)";
    if (!std::filesystem::exists(kBoldFontPath)) return std::string(kBoldFontPath) + " (apt-get install fonts-dejavu-core)";
    if (!std::filesystem::exists(kIconFontPath))
        return std::string(kIconFontPath) + " (apt-get install fonts-font-awesome)";
    return {};
}

TTF_Font* Fonts::Get(int size, TextFace face, int outline) {
    size = std::clamp(size, 4, 400);
    outline = std::clamp(outline, 0, 15);
    // Face takes bits 0 to 1, outline bits 2 to 5, size the rest; the clamp to 15 keeps outline in
    // its four bits.
    const int key = (size << 8) | (outline << 2) | static_cast<int>(face);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    const char* path = face == TextFace::Icon ? kIconFontPath : face == TextFace::Bold ? kBoldFontPath : kTextFontPath;
    TTF_Font* font = TTF_OpenFont(path, size);
    if (font && outline) TTF_SetFontOutline(font, outline);
    // A failed open is stored as null too, so it is not tried again.
    fonts_[key] = font;
    return font;
}

float Fonts::Width(std::string_view text, int size, TextFace face) {
    TTF_Font* font = Get(size, face);
    if (!font || text.empty()) return 0;
    // A string_view need not end in a zero byte, which SDL_ttf needs.
    scratch_.assign(text);
    int w = 0, h = 0;
    TTF_SizeUTF8(font, scratch_.c_str(), &w, &h);
    return static_cast<float>(w);
}

}  // namespace desktop
