// One frame's drawing as a list the SDL back end replays and the checks read: filled triangles
// (batched, opaque runs apart from translucent ones), filled rectangles, texts placed in pixels
// and stamps: a shape's triangles the back end may keep as one picture and copy wherever the
// same shape comes again. Reused from frame to frame.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace desktop {

enum class TextFace : std::uint8_t { Regular, Bold, Icon };

struct DrawText {
    size_t first = 0, length = 0;  // bytes in the record's text buffer
    float x = 0, y = 0;            // top-left, pixels
    int size = 0;                  // pixels
    TextFace face = TextFace::Regular;
    SDL_Color color{255, 255, 255, 255};
    SDL_Color outline{0, 0, 0, 0};  // alpha 0: none
};

enum class StepKind : std::uint8_t { Opaque, Translucent, Rect, Text, Stamp };

struct DrawStep {
    StepKind kind = StepKind::Opaque;
    size_t first = 0, count = 0;  // vertices of triangles (also a stamp's), or one rect or text
};

struct DrawRect {
    SDL_FRect rect{0, 0, 0, 0};
    SDL_Color color{0, 0, 0, 0};
};

// A shape recorded between BeginStamp and EndStamp: its vertices, where it sits and what it
// looks like (equal keys: the same triangles and colours about the same whole-pixel anchor).
struct DrawStamp {
    size_t first = 0, count = 0;  // its vertices
    std::uint64_t key = 0;
    SDL_Point anchor{0, 0};
    SDL_Rect box{0, 0, 0, 0};  // whole pixels covering the vertices, relative to the anchor
};

SDL_Color ToSdl(engine::Color c, float alpha = 1.f);

class DrawRecord {
public:
    void Clear();

    void Triangle(SDL_FPoint a, SDL_FPoint b, SDL_FPoint c, SDL_Color color);
    // A convex polygon, filled as a fan.
    void Polygon(const SDL_FPoint* points, size_t count, SDL_Color color);
    void Rect(const SDL_FRect& r, SDL_Color color);
    void RoundRect(const SDL_FRect& r, float radius, SDL_Color color);
    void Ellipse(SDL_FPoint centre, float rx, float ry, SDL_Color color, int segments = 24);
    // The band between two ellipses of one centre.
    void Ring(SDL_FPoint centre, float rx, float ry, float width, SDL_Color color, int segments = 28);
    void Sector(SDL_FPoint centre, float radius, float fromDegrees, float toDegrees, SDL_Color color);
    void Text(std::string_view text, float x, float y, int size, TextFace face, SDL_Color color,
              SDL_Color outline = {0, 0, 0, 0});

    // The triangles recorded until EndStamp form one stamp placed at `anchor` (whole pixels).
    // A painter builds a shape about the anchor from whole or half pixels so that the same
    // look gives the same stamp wherever it is drawn. No text or stamp inside.
    void BeginStamp();
    void EndStamp(SDL_Point anchor);

    const std::vector<DrawStep>& steps() const { return steps_; }
    const std::vector<SDL_Vertex>& vertices() const { return vertices_; }
    const std::vector<DrawText>& texts() const { return texts_; }
    const std::vector<DrawRect>& rects() const { return rects_; }
    const std::vector<DrawStamp>& stamps() const { return stamps_; }
    std::string_view TextOf(const DrawText& t) const { return std::string_view(buffer_).substr(t.first, t.length); }

private:
    void Extend(size_t vertices, bool translucent);

    std::vector<DrawStep> steps_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<DrawText> texts_;
    std::vector<DrawRect> rects_;
    std::vector<DrawStamp> stamps_;
    size_t stampFirst_ = 0;
    bool inStamp_ = false;
    std::string buffer_;
    std::vector<SDL_FPoint> scratch_;
};

}  // namespace desktop
