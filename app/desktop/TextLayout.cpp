/*
 * Tokenize cuts the runs into words and sprites, Lay wraps them into lines at one size, and Fit
 * repeats Lay with smaller sizes until the block fits, then turns the lines into placed pieces.
 * Tokens are views into the runs' text, so the runs must stay unchanged during Fit. The pieces
 * hold until the next Fit.
 */
#include "TextLayout.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace desktop {
namespace {

// A <size> value as a factor of the label's size: "70%", or canvas units ("48", "48px").
float SizeFactor(const std::string& value, int baseSize, float pixelsPerUnit) {
    // For a base of 40, "70%" gives 0.7, and "48" at 0.5 pixels a unit gives 24 / 40 = 0.6. Empty,
    // unreadable or non-positive values leave the size alone.
    if (value.empty() || baseSize <= 0) return 1;
    float v = 0;
    const char* end = value.data() + value.size();
    auto [p, ec] = std::from_chars(value.data(), end, v);
    if (ec != std::errc() || v <= 0) return 1;
    if (p != end && *p == '%') return std::clamp(v / 100.f, 0.2f, 4.f);
    return std::clamp(v * pixelsPerUnit / float(baseSize), 0.2f, 4.f);
}

}  // namespace

void TextLayout::Tokenize(const std::vector<engine::ui::TextRun>& runs, int baseSize, float pixelsPerUnit) {
    tokens_.clear();
    faces_.clear();
    // Kept across runs: a space ending one run parts it from the next, while runs that touch form
    // one word even if their styles differ.
    bool pendingBreak = false, pendingNewline = false;
    for (size_t r = 0; r < runs.size(); ++r) {
        const engine::ui::TextRun& run = runs[r];
        const float factor = SizeFactor(run.size, baseSize, pixelsPerUnit);
        faces_.push_back(run.bold ? TextFace::Bold : TextFace::Regular);
        if (run.isSprite) {
            tokens_.push_back({r, {}, true, pendingBreak || pendingNewline, pendingNewline, factor});
            pendingBreak = pendingNewline = false;
            continue;
        }
        std::string_view text = run.text;
        size_t i = 0;
        while (i < text.size()) {
            const char c = text[i];
            if (c == ' ' || c == '\t') {
                pendingBreak = true;
                ++i;
                continue;
            }
            if (c == '\n') {
                pendingNewline = true;
                ++i;
                continue;
            }
            size_t j = i;
            while (j < text.size() && text[j] != ' ' && text[j] != '\t' && text[j] != '\n') ++j;
            // A newline is also a break. Several in a row collapse into one, and white space after
            // the last word is dropped.
            tokens_.push_back({r, text.substr(i, j - i), false, pendingBreak || pendingNewline, pendingNewline, factor});
            pendingBreak = pendingNewline = false;
            i = j;
        }
    }
}

void TextLayout::Lay(int size, float maxWidth, TextMetrics& metrics) {
    widths_.resize(tokens_.size());
    for (size_t i = 0; i < tokens_.size(); ++i) {
        const Token& t = tokens_[i];
        const int px = std::max(1, static_cast<int>(std::lround(size * t.factor)));
        widths_[i] = t.sprite ? px * kSpriteWidth : metrics.Width(t.text, px, faces_[t.run]);
    }
    const float space = metrics.Width(" ", size, TextFace::Regular);
    lines_.clear();
    size_t i = 0;
    while (i < tokens_.size()) {
        Line line{i, i, 0, 0};
        float width = 0;
        size_t j = i;
        // Take whole words (tokens up to the next break) while they fit; a line holds one at least.
        while (j < tokens_.size()) {
            // Finds the word's end, which may lie several tokens on.
            size_t k = j + 1;
            float word = widths_[j];
            while (k < tokens_.size() && !tokens_[k].breakBefore) word += widths_[k++];
            const float gap = j == i ? 0 : space;
            // The first word of a line is taken even when too wide or marked newline; otherwise
            // the line would stay empty and the outer loop would not advance. Words of 40 and 50
            // with a space of 5 need 95, so at a width of 90 the second wraps.
            if (j != i && (tokens_[j].newline || width + gap + word > maxWidth)) break;
            width += gap + word;
            j = k;
        }
        line.last = j;
        line.width = width;
        // The largest token sets the line's height.
        float factor = 0;
        for (size_t k = i; k < j; ++k) factor = std::max(factor, tokens_[k].factor);
        line.height = size * factor * kLineHeight;
        lines_.push_back(line);
        i = j;
    }
}

TextFit TextLayout::Fit(const std::vector<engine::ui::TextRun>& runs, float width, float height, int baseSize,
                        float pixelsPerUnit, TextMetrics& metrics) {
    pieces_.clear();
    Tokenize(runs, baseSize, pixelsPerUnit);
    TextFit fit;
    if (tokens_.empty()) {
        fit.fits = true;
        fit.size = baseSize;
        return fit;
    }
    int size = std::max(kSmallestText, baseSize);
    float blockWidth = 0, blockHeight = 0;
    for (;;) {
        Lay(size, width, metrics);
        blockWidth = blockHeight = 0;
        for (const Line& l : lines_) {
            blockWidth = std::max(blockWidth, l.width);
            blockHeight += l.height;
        }
        // Half a pixel of slack absorbs rounding in the summed widths.
        fit.fits = blockWidth <= width + 0.5f && blockHeight <= height + 0.5f;
        if (fit.fits || size <= kSmallestText) break;
        // Shrinks by about a tenth but at least one pixel, so the loop ends: 18, 16, 14, 12, 10
        // and so on to the smallest.
        size = std::max(kSmallestText, std::min(size - 1, static_cast<int>(size * 0.9f)));
    }
    fit.size = size;
    fit.width = blockWidth;
    fit.height = blockHeight;
    const float space = metrics.Width(" ", size, TextFace::Regular);
    // Negative when the text overflows at the smallest size, so it spills evenly above and below.
    float y = (height - blockHeight) / 2;
    for (const Line& line : lines_) {
        float x = (width - line.width) / 2;
        for (size_t k = line.first; k < line.last; ++k) {
            const Token& t = tokens_[k];
            if (k != line.first && t.breakBefore) x += space;
            const int px = std::max(1, static_cast<int>(std::lround(size * t.factor)));
            // Smaller runs sit on the line's baseline rather than its top.
            const float drop = line.height - px * kLineHeight;
            const size_t offset = t.sprite ? 0 : static_cast<size_t>(t.text.data() - runs[t.run].text.data());
            pieces_.push_back({t.run, offset, t.text.size(), t.sprite, x, y + drop * 0.8f, px, faces_[t.run]});
            // The widths are still those of the last Lay, made at the final size.
            x += widths_[k];
        }
        y += line.height;
    }
    return fit;
}

}  // namespace desktop
