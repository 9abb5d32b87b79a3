/*
 * Looks an icon's name up in a fixed table and gives back its glyph as UTF-8, ready to be drawn as
 * text in the icon font.
 */
#include "Icons.h"

#include <array>
#include <utility>

namespace desktop {
namespace {

// Names as the font's own cheat sheet gives them; code points of version 4.7.
constexpr std::array<std::pair<std::string_view, std::string_view>, 45> kGlyphs{{
    {"heart", "\uf004"},        {"star", "\uf005"},         {"user", "\uf007"},         {"close", "\uf00d"},
    {"cog", "\uf013"},          {"clock", "\uf017"},        {"refresh", "\uf021"},      {"lock", "\uf023"},
    {"video", "\uf03d"},        {"play", "\uf04b"},         {"pause", "\uf04c"},        {"crosshairs", "\uf05b"},
    {"arrow-up", "\uf062"},     {"arrow-down", "\uf063"},   {"plus", "\uf067"},         {"gift", "\uf06b"},
    {"leaf", "\uf06c"},         {"fire", "\uf06d"},         {"eye", "\uf06e"},          {"magnet", "\uf076"},
    {"trophy", "\uf091"},       {"certificate", "\uf0a3"},  {"users", "\uf0c0"},        {"flask", "\uf0c3"},
    {"money", "\uf0d6"},        {"tachometer", "\uf0e4"},   {"bolt", "\uf0e7"},         {"medkit", "\uf0fa"},
    {"exclamation", "\uf12a"},  {"shield", "\uf132"},       {"rocket", "\uf135"},       {"bullseye", "\uf140"},
    {"level-up", "\uf148"},     {"coin", "\uf192"},         {"archive", "\uf187"},      {"sun", "\uf185"},
    {"paw", "\uf1b0"},          {"bomb", "\uf1e2"},         {"diamond", "\uf219"},      {"hourglass", "\uf254"},
    {"hand-pointer", "\uf25a"}, {"percent", "\uf295"},      {"snowflake", "\uf2dc"},    {"tint", "\uf043"},
    {"circle", "\uf111"},
}};

}  // namespace

// The match is exact, case included. The view points at a string literal, so it stays valid for
// the whole run. An added glyph needs the array's size raised with it.
std::string_view IconGlyph(std::string_view name) {
    for (const auto& [key, glyph] : kGlyphs)
        if (key == name) return glyph;
    // DrawRecord::Text skips an empty text and Fonts::Width gives it 0, so an unknown name draws
    // nothing.
    return {};
}

}  // namespace desktop
