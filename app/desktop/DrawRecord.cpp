/*
 * Shapes are broken down into triangles, plain rectangles or texts, each kept in a vector of its
 * own, while steps_ holds the painting order as index ranges into those vectors. Triangle asks
 * Extend for a step before it pushes its vertices, so the step starts at the right index. Between
 * BeginStamp and EndStamp vertices gather without a step; EndStamp then adds one for the whole
 * range, with a key hashed from shape and colour.
 */
#include "DrawRecord.h"

#include <algorithm>
#include <cmath>

namespace desktop {

SDL_Color ToSdl(engine::Color c, float alpha) {
    // The added half rounds to nearest: 0.5 gives 127.5 + 0.5 = 128, and 1 gives 255.5, cut to
    // 255. Clamping first keeps the cast within a byte.
    auto byte = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a * alpha)};
}

// A stamp still open is dropped. scratch_ and stampFirst_ need no reset, as their users set them
// before reading.
void DrawRecord::Clear() {
    steps_.clear();
    vertices_.clear();
    texts_.clear();
    rects_.clear();
    stamps_.clear();
    buffer_.clear();
    inStamp_ = false;
}

// Must run before the vertices are pushed, since vertices_.size() becomes the first index of a new
// step.
void DrawRecord::Extend(size_t count, bool translucent) {
    if (inStamp_) return;  // the stamp's step is made at its end
    // The software renderer blends a translucent triangle through a scratch picture of its
    // size; opaque ones it fills directly, so they go in runs of their own.
    const StepKind kind = translucent ? StepKind::Translucent : StepKind::Opaque;
    // Only the last step may grow, which keeps the painting order: triangle, rectangle, triangle
    // makes three steps even when both triangles are opaque. It also keeps a step's vertices in
    // one unbroken range.
    if (steps_.empty() || steps_.back().kind != kind) steps_.push_back({kind, vertices_.size(), 0});
    steps_.back().count += count;
}

void DrawRecord::Triangle(SDL_FPoint a, SDL_FPoint b, SDL_FPoint c, SDL_Color color) {
    if (color.a == 0) return;
    Extend(3, color.a < 255);
    vertices_.push_back({a, color, {0, 0}});
    vertices_.push_back({b, color, {0, 0}});
    vertices_.push_back({c, color, {0, 0}});
}

void DrawRecord::Polygon(const SDL_FPoint* points, size_t count, SDL_Color color) {
    // Fewer than three points draw nothing, and n points give n - 2 triangles. Writing i + 1 <
    // count avoids the wrap that count - 1 would have at zero.
    for (size_t i = 1; i + 1 < count; ++i) Triangle(points[0], points[i], points[i + 1], color);
}

void DrawRecord::Rect(const SDL_FRect& r, SDL_Color color) {
    if (color.a == 0 || r.w <= 0 || r.h <= 0) return;
    // A stamp is nothing but a range of vertices, so inside one the rectangle has to become two
    // triangles.
    if (!inStamp_) {
        steps_.push_back({StepKind::Rect, rects_.size(), 1});
        rects_.push_back({r, color});
        return;
    }
    const SDL_FPoint p[4] = {{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}};
    Polygon(p, 4, color);
}

void DrawRecord::RoundRect(const SDL_FRect& r, float radius, SDL_Color color) {
    // Half the shorter side is the limit, where two corners meet: a 100 by 40 box gets at most 20.
    radius = std::clamp(radius, 0.f, std::min(r.w, r.h) / 2);
    if (radius < 1.f) return Rect(r, color);
    constexpr int kPerCorner = 5;
    scratch_.clear();
    // Top right, bottom right, bottom left, top left: the order must match the angles below, or
    // the outline would cross itself.
    const SDL_FPoint centres[4] = {{r.x + r.w - radius, r.y + radius},
                                   {r.x + r.w - radius, r.y + r.h - radius},
                                   {r.x + radius, r.y + r.h - radius},
                                   {r.x + radius, r.y + radius}};
    for (int corner = 0; corner < 4; ++corner)
        for (int i = 0; i <= kPerCorner; ++i) {
            // Corner 0 sweeps from -90 to 0 degrees, which is up to right as y grows downwards.
            // Each corner gives six points, so the outline has 24.
            const float a = float(M_PI) / 2 * (corner - 1 + float(i) / kPerCorner);
            scratch_.push_back({centres[corner].x + std::cos(a) * radius, centres[corner].y + std::sin(a) * radius});
        }
    Polygon(scratch_.data(), scratch_.size(), color);
}

void DrawRecord::Ellipse(SDL_FPoint c, float rx, float ry, SDL_Color color, int segments) {
    if (rx <= 0 || ry <= 0) return;
    scratch_.clear();
    for (int i = 0; i < segments; ++i) {
        const float a = 2 * float(M_PI) * i / segments;
        scratch_.push_back({c.x + std::cos(a) * rx, c.y + std::sin(a) * ry});
    }
    Polygon(scratch_.data(), scratch_.size(), color);
}

void DrawRecord::Ring(SDL_FPoint c, float rx, float ry, float width, SDL_Color color, int segments) {
    if (rx <= 0 || ry <= 0) return;
    // The band thins vertically in proportion: rx 20, ry 10 and width 4 leave an inner ellipse of
    // 16 by 8. A width of rx or more shrinks it to the centre and fills the shape.
    const float ix = std::max(0.f, rx - width), iy = std::max(0.f, ry - width * ry / rx);
    for (int i = 0; i < segments; ++i) {
        const float a0 = 2 * float(M_PI) * i / segments, a1 = 2 * float(M_PI) * (i + 1) / segments;
        const SDL_FPoint o0{c.x + std::cos(a0) * rx, c.y + std::sin(a0) * ry};
        const SDL_FPoint o1{c.x + std::cos(a1) * rx, c.y + std::sin(a1) * ry};
        const SDL_FPoint i0{c.x + std::cos(a0) * ix, c.y + std::sin(a0) * iy};
        const SDL_FPoint i1{c.x + std::cos(a1) * ix, c.y + std::sin(a1) * iy};
        Triangle(o0, o1, i1, color);
        Triangle(o0, i1, i0, color);
    }
}

void DrawRecord::Sector(SDL_FPoint c, float radius, float from, float to, SDL_Color color) {
    if (to < from) std::swap(from, to);
    // One slice per ten degrees but at least two: 90 degrees gives nine, 5 degrees gives two.
    const int segments = std::max(2, static_cast<int>((to - from) / 10));
    for (int i = 0; i < segments; ++i) {
        // Degrees clockwise from the top, as radial fills are authored.
        const float a0 = glm::radians(from + (to - from) * i / segments - 90);
        const float a1 = glm::radians(from + (to - from) * (i + 1) / segments - 90);
        Triangle(c, {c.x + std::cos(a0) * radius, c.y + std::sin(a0) * radius},
                 {c.x + std::cos(a1) * radius, c.y + std::sin(a1) * radius}, color);
    }
}

void DrawRecord::Text(std::string_view text, float x, float y, int size, TextFace face, SDL_Color color,
                      SDL_Color outline) {
    if (text.empty() || color.a == 0 || size <= 0 || inStamp_) return;
    steps_.push_back({StepKind::Text, texts_.size(), 1});
    // The text is kept as an offset, taken before the append, because buffer_ may move its bytes
    // when it grows.
    texts_.push_back({buffer_.size(), text.size(), x, y, size, face, color, outline});
    buffer_.append(text);
}

void DrawRecord::BeginStamp() {
    // A second call keeps the first start, so the open stamp loses no vertices.
    if (inStamp_) return;
    inStamp_ = true;
    stampFirst_ = vertices_.size();
}

void DrawRecord::EndStamp(SDL_Point anchor) {
    if (!inStamp_) return;
    inStamp_ = false;
    const size_t count = vertices_.size() - stampFirst_;
    // Nothing visible was recorded, so there is neither a step nor a box to make.
    if (count == 0) return;
    // FNV-1a over the vertices about the anchor, in sixteenths of a pixel, and their colours.
    std::uint64_t key = 14695981039346656037ull;
    auto mix = [&key](std::uint32_t v) {
        // Bytes go in lowest first by shifting, so the key does not depend on the machine's byte
        // order.
        for (int i = 0; i < 4; ++i) {
            key ^= (v >> (8 * i)) & 0xff;
            key *= 1099511628211ull;
        }
    };
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
    for (size_t i = stampFirst_; i < vertices_.size(); ++i) {
        const SDL_Vertex& v = vertices_[i];
        const float x = v.position.x - float(anchor.x), y = v.position.y - float(anchor.y);
        // Rounding absorbs small float differences between positions: x 10.5 about anchor 3 is
        // 7.5, hashed as 120.
        mix(static_cast<std::uint32_t>(std::lround(x * 16)));
        mix(static_cast<std::uint32_t>(std::lround(y * 16)));
        mix(std::uint32_t(v.color.r) | std::uint32_t(v.color.g) << 8 | std::uint32_t(v.color.b) << 16 |
            std::uint32_t(v.color.a) << 24);
        minX = std::min(minX, x), minY = std::min(minY, y), maxX = std::max(maxX, x), maxY = std::max(maxY, y);
    }
    const int left = static_cast<int>(std::floor(minX)), top = static_cast<int>(std::floor(minY));
    // Floor and ceil round outwards for negative offsets too: x from -3.5 to 3.5 gives left -4 and
    // width 4 + 4 + 1 = 9.
    const SDL_Rect box{left, top, static_cast<int>(std::ceil(maxX)) - left + 1, static_cast<int>(std::ceil(maxY)) - top + 1};
    steps_.push_back({StepKind::Stamp, stamps_.size(), 1});
    stamps_.push_back({stampFirst_, count, key, anchor, box});
}

}  // namespace desktop
