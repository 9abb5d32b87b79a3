// Fits a label's styled runs into its rectangle: words wrapped onto centred lines, the size
// stepped down until every line fits the width and the lines fit the height.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "DrawRecord.h"
#include "engine/ui/RichText.h"

namespace desktop {

class TextMetrics {
public:
    virtual ~TextMetrics() = default;
    // Width in pixels of `text` at a pixel size.
    virtual float Width(std::string_view text, int size, TextFace face) = 0;
};

struct TextPiece {
    size_t run = 0;
    size_t offset = 0, length = 0;  // bytes of the run's text; none for a sprite (an inline icon)
    bool sprite = false;
    float x = 0, y = 0;  // top-left, relative to the box
    int size = 0;
    TextFace face = TextFace::Regular;
};

struct TextFit {
    int size = 0;             // the base size used, pixels
    float width = 0, height = 0;  // of the laid-out block
    bool fits = false;        // false only when even the smallest size overflows
};

inline constexpr float kLineHeight = 1.2f;    // times the size
inline constexpr float kSpriteWidth = 1.15f;  // an inline icon, times the size
inline constexpr int kSmallestText = 7;

class TextLayout {
public:
    // `baseSize` in pixels; `unitsPerPixel` turns <size=N> values (canvas units) into pixels.
    TextFit Fit(const std::vector<engine::ui::TextRun>& runs, float width, float height, int baseSize,
                float pixelsPerUnit, TextMetrics& metrics);
    const std::vector<TextPiece>& pieces() const { return pieces_; }

private:
    struct Token {
        size_t run;
        std::string_view text;
        bool sprite, breakBefore, newline;
        float factor;
    };
    struct Line {
        size_t first, last;  // tokens
        float width, height;
    };
    void Tokenize(const std::vector<engine::ui::TextRun>& runs, int baseSize, float pixelsPerUnit);
    void Lay(int size, float maxWidth, TextMetrics& metrics);

    std::vector<Token> tokens_;
    std::vector<float> widths_;
    std::vector<Line> lines_;
    std::vector<TextPiece> pieces_;
    std::vector<TextFace> faces_;
};

}  // namespace desktop
