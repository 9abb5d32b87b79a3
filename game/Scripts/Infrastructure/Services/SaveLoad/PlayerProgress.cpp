/*
 * Cleans player names and passes the post-load normalisation on to the variants. SanitizeName
 * walks the bytes through DecodeUtf8, which returns a sequence length or 0, and copies whole
 * sequences only, so the result is valid UTF-8 however damaged the input was.
 */
#include "Scripts/Infrastructure/Services/SaveLoad/PlayerProgress.h"

namespace Infrastructure::Services {
namespace {

// Length of the UTF-8 sequence starting at `s[i]` and its code point, or 0 when it is not a
// valid, shortest-form sequence.
size_t DecodeUtf8(std::string_view s, size_t i, char32_t& cp) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char b0 = byte(i);
    size_t n;
    if (b0 < 0x80) {
        cp = b0;
        return 1;
    } else if (b0 >= 0xC2 && b0 <= 0xDF) {
        n = 2;
        cp = b0 & 0x1F;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        n = 3;
        cp = b0 & 0x0F;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        n = 4;
        cp = b0 & 0x07;
    } else {
        return 0;
    }
    if (i + n > s.size()) return 0;
    for (size_t k = 1; k < n; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    // The lead and continuation bits alone still admit overlong forms, surrogates and values past
    // U+10FFFF. For example, E0 80 80 decodes to 0, which is below 0x800 and so is rejected.
    if ((n == 3 && cp < 0x800) || (n == 4 && (cp < 0x10000 || cp > 0x10FFFF)) || (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    return n;
}

}  // namespace

void PlayerProgress::Initialize() { PurchasedVariants.Initialize(); }

std::string PlayerProgress::SanitizeName(std::string_view name) {
    std::string out;
    std::size_t characters = 0;
    // The limit counts kept characters only: stray bytes and control characters use up none of it.
    for (size_t i = 0; i < name.size() && characters < MaxNameLength;) {
        char32_t cp = 0;
        const size_t n = DecodeUtf8(name, i, cp);
        if (n == 0) {  // a stray byte: dropped
            ++i;
            continue;
        }
        const bool control = cp < 0x20 || (cp >= 0x7F && cp <= 0x9F);
        if (!control) {
            out.append(name.substr(i, n));
            ++characters;
        }
        i += n;
    }
    return out;
}

}  // namespace Infrastructure::Services
