// The rich-text markup the game's labels use, parsed into styled runs, and the escape that makes
// any text (a player's name) show literally.
//
// Tags: <color=#RRGGBB[AA]> ... </color> (nested; unclosed ones last to the end), <b>, <i>,
// <size=...> (passed on as written), <sprite=N> / <sprite index=N> / <sprite name="x"> (an icon
// of the font). Anything else in angle brackets is shown as text; &lt; &gt; &amp; show < > &.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace engine::ui {

struct TextRun {
    std::string text;  // empty for a sprite
    Color color{1};
    bool bold = false;
    bool italic = false;
    std::string size;  // the innermost <size> value, empty for the label's own size
    bool isSprite = false;
    int spriteIndex = -1;
    std::string spriteName;
};

// Runs in order; neighbours of one style are merged. `baseColor` applies outside colour tags.
std::vector<TextRun> ParseRichText(std::string_view text, Color baseColor = Color(1));
// What a reader sees: the text without markup, entities decoded, sprites left out.
std::string StripRichText(std::string_view text);
// Makes `text` show literally in a rich-text label: StripRichText(EscapeRichText(s)) == s.
std::string EscapeRichText(std::string_view text);

}  // namespace engine::ui
