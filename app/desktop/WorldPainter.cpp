/*
 * Draws the 3D scene as flat shapes without a depth buffer: what is drawn later covers what came
 * before, so the order of steps in Paint decides what hides what. Paint first copies the camera's
 * matrices, position and near distance into members that the projecting helpers read, then sorts
 * the renderers into ground, areas and bodies. The point lists are scratch shared by the helpers,
 * and each call overwrites them. The floor's bounds stay for GroundCoverage, which therefore
 * speaks of the last Paint.
 */
#include "WorldPainter.h"

#include <algorithm>
#include <cmath>

#include "Icons.h"

namespace desktop {
namespace {

using engine::Color;
using engine::Vec2;
using engine::Vec3;

Color Shade(Color c, float by) { return {c.r * by, c.g * by, c.b * by, c.a}; }
// Moves each channel a share of the way to white: 0.5 by 0.4 gives 0.7.
Color Lighten(Color c, float by) { return {glm::mix(Vec3(c), Vec3(1), by), c.a}; }

// Rounds to half pixels: 7.3 gives 7.5 and 7.2 gives 7. Fewer distinct sizes mean more shared
// stamps.
float Half(float v) { return std::round(v * 2) / 2; }

SDL_FPoint Add(SDL_FPoint a, Vec2 d) { return {a.x + d.x, a.y + d.y}; }
Vec2 V(SDL_FPoint p) { return {p.x, p.y}; }

// Grows a convex outline away from its centroid (an outline drawn behind the fill).
void Grow(std::vector<SDL_FPoint>& points, float by) {
    // The mean of the corners; the list must not be empty, as its size divides.
    Vec2 c(0);
    for (const SDL_FPoint& p : points) c += V(p);
    c /= float(points.size());
    for (SDL_FPoint& p : points) {
        const Vec2 d = V(p) - c;
        const float len = glm::length(d);
        // Corners move along their own ray from the middle. One lying on the middle has no
        // direction and stays.
        if (len > 1e-3f) p = Add(p, d / len * by);
    }
}

// The convex hull of a few points (gift wrapping), in place.
void Hull(std::vector<SDL_FPoint>& points) {
    if (points.size() < 3) return;
    SDL_FPoint buffer[16];
    size_t n = 0;
    size_t start = 0;
    // The leftmost point is sure to lie on the hull, so the walk can start and end there.
    for (size_t i = 1; i < points.size(); ++i)
        if (points[i].x < points[start].x) start = i;
    size_t at = start;
    do {
        // A box brings 8 points, so its hull fits. The cap also ends the walk should coinciding
        // points keep it from returning to the start.
        if (n == 16) break;
        buffer[n++] = points[at];
        size_t next = (at + 1) % points.size();
        for (size_t i = 0; i < points.size(); ++i) {
            const Vec2 a = V(points[next]) - V(points[at]), b = V(points[i]) - V(points[at]);
            // A negative cross product puts the point to the left of the current edge on screen,
            // so it is the better next corner: for an edge going right, a point above it wins.
            if (a.x * b.y - a.y * b.x < 0) next = i;
        }
        at = next;
    } while (at != start);
    points.assign(buffer, buffer + n);
}

// Ground is a flat box, at most 0.25 thick, whose top lies no higher than 0.06.
bool IsGround(const engine::Renderer& r, const engine::Bounds& b) {
    return r.shape() == engine::RenderShape::Box && b.size().y <= 0.25f && b.max().y <= 0.06f;
}

}  // namespace

// Points nearer than the near distance are refused, since dividing by a w close to zero would
// throw them far off; the output is then left as it was. The range -1 to 1 maps onto the screen
// with y turned over, so x / w = 0.5 on a width of 1080 gives 810.
bool WorldPainter::Project(Vec3 world, SDL_FPoint& out) const {
    const engine::Vec4 view = view_ * engine::Vec4(world, 1);
    if (view.z < near_) return false;
    const engine::Vec4 clip = projection_ * view;
    out = {(clip.x / clip.w * 0.5f + 0.5f) * screen_.x, (0.5f - clip.y / clip.w * 0.5f) * screen_.y};
    return true;
}

// Measured along the camera's right, so the radius is seen at full length whatever the view.
// Returns 0 if either point cannot be projected, which Shadow and Body take as nothing to draw.
float WorldPainter::PixelRadius(Vec3 centre, float radius) const {
    SDL_FPoint a, b;
    if (!Project(centre, a) || !Project(centre + right_ * radius, b)) return 0;
    return glm::length(V(b) - V(a));
}

void WorldPainter::GroundPolygon(const Vec3* corners, size_t count, SDL_Color color, DrawRecord& out) {
    // Cut in view space against the near plane, then project what is left.
    clipped_.clear();
    for (size_t i = 0; i < count; ++i) {
        const Vec3 a = corners[i], b = corners[(i + 1) % count];
        // A little beyond the near distance, so that points made on the cut pass Project's test
        // despite rounding.
        const float cut = near_ * 1.01f;
        const float za = (view_ * engine::Vec4(a, 1)).z - cut, zb = (view_ * engine::Vec4(b, 1)).z - cut;
        if (za >= 0) clipped_.push_back(a);
        // An edge that crosses the cut adds the crossing point: with za 3 and zb -1 it lies 3 / 4
        // of the way from a to b. Adding it after a keeps the corners in order round the outline.
        if ((za >= 0) != (zb >= 0)) clipped_.push_back(a + (b - a) * (za / (za - zb)));
    }
    points_.clear();
    for (const Vec3& p : clipped_) {
        SDL_FPoint s;
        if (Project(p, s)) points_.push_back(s);
    }
    // Fewer than three points are left when the polygon lies behind the cut.
    if (points_.size() >= 3) out.Polygon(points_.data(), points_.size(), color);
}

// The circle is a polygon of 20 corners on the ground, so projecting it gives the perspective. The
// rim has a hole and is laid as one quad per segment over the fill, each clipped on its own.
void WorldPainter::Footprint(Vec3 centre, float radius, SDL_Color color, DrawRecord& out, float rim,
                             SDL_Color rimColor) {
    constexpr int kSegments = 20;
    Vec3 ring[kSegments];
    for (int i = 0; i < kSegments; ++i) {
        const float a = 2 * float(M_PI) * i / kSegments;
        ring[i] = centre + Vec3(std::cos(a) * radius, 0, std::sin(a) * radius);
    }
    GroundPolygon(ring, kSegments, color, out);
    if (rim <= 0) return;
    for (int i = 0; i < kSegments; ++i) {
        const float a0 = 2 * float(M_PI) * i / kSegments, a1 = 2 * float(M_PI) * (i + 1) / kSegments;
        // A rim wider than the radius closes into a full disc.
        const float inner = std::max(0.f, radius - rim);
        const Vec3 quad[4] = {centre + Vec3(std::cos(a0) * radius, 0, std::sin(a0) * radius),
                              centre + Vec3(std::cos(a1) * radius, 0, std::sin(a1) * radius),
                              centre + Vec3(std::cos(a1) * inner, 0, std::sin(a1) * inner),
                              centre + Vec3(std::cos(a0) * inner, 0, std::sin(a0) * inner)};
        GroundPolygon(quad, 4, rimColor, out);
    }
}

void WorldPainter::Shadow(Vec3 centre, float radius, float alpha, DrawRecord& out) {
    // An ellipse through the ground circle's nearest and farthest points, in half pixels about
    // a whole pixel: one stamp for every shadow of a size.
    Vec3 ahead = camera_->transform().forward();
    // Only the heading along the ground counts; a camera looking straight down has none and takes
    // +z.
    ahead.y = 0;
    ahead = glm::length(ahead) > 1e-3f ? glm::normalize(ahead) : Vec3(0, 0, 1);
    SDL_FPoint far, near;
    if (!Project(centre + ahead * radius, far) || !Project(centre - ahead * radius, near)) return;
    // Half the screen height between the two points: 520 and 500 give 10.
    const float rx = Half(PixelRadius(centre, radius)), ry = Half(std::abs(near.y - far.y) / 2);
    if (rx <= 0 || ry <= 0) return;
    const SDL_Point anchor{static_cast<int>(std::lround((far.x + near.x) / 2)), static_cast<int>(std::lround((far.y + near.y) / 2))};
    // Alpha goes in 32 steps, so a fading shadow passes through few stamps: 0.3 becomes step 10,
    // and 10 * 255 / 32 = 79.
    const Uint8 a = static_cast<Uint8>(std::clamp(std::lround(alpha * 32), 0l, 32l) * 255 / 32);
    if (a == 0) return;
    out.BeginStamp();
    out.Ellipse({float(anchor.x), float(anchor.y)}, rx, ry, {0, 0, 0, a}, 20);
    out.EndStamp(anchor);
}

void WorldPainter::Backdrop(DrawRecord& out) {
    // Sky above the horizon; below it the window is cleared to the floor's colour, so the
    // distance past the last tile reads as more ground.
    float horizon = -1;
    Vec3 ahead = camera_->transform().forward();
    ahead.y = 0;
    if (glm::length(ahead) > 1e-3f) {
        // With w at 0 this is a direction, a point infinitely far ahead on level ground, and its
        // height on screen is the horizon.
        const engine::Vec4 dir = view_ * engine::Vec4(glm::normalize(ahead), 0);
        const engine::Vec4 clip = projection_ * dir;
        if (dir.z > 1e-4f) horizon = (0.5f - clip.y / clip.w * 0.5f) * screen_.y;
    }
    horizon = std::clamp(horizon, 0.f, screen_.y);
    if (horizon > 0) {
        out.Rect({0, 0, screen_.x, horizon * 0.6f}, ToSdl(Color(0.45f, 0.62f, 0.82f, 1)));
        // One pixel longer, so that no gap shows at the horizon. A horizon at 800 gives bands of
        // 480 and 321.
        out.Rect({0, horizon * 0.6f, screen_.x, horizon * 0.4f + 1}, ToSdl(Color(0.62f, 0.75f, 0.88f, 1)));
    }
}

void WorldPainter::FacingMarker(const Item& item, DrawRecord& out) {
    Vec3 f = item.renderer->transform().forward();
    f.y = 0;
    if (glm::length(f) < 1e-3f) return;
    f = glm::normalize(f);
    // The heading turned a quarter within the ground plane.
    const Vec3 side(f.z, 0, -f.x);
    const float r = std::max(item.bounds.extents.x, item.bounds.extents.z);
    const Vec3 c(item.bounds.center.x, 0.02f, item.bounds.center.z);
    // The arrow floats clear of the body: at a radius of 0.5 its base is 1.75 from the centre and
    // its tip 2.5.
    const Vec3 tri[3] = {c + f * (r + 2.f), c + f * (r + 1.25f) + side * 0.42f, c + f * (r + 1.25f) - side * 0.42f};
    const Color colour = item.renderer->outline().a > 0 ? item.renderer->outline() : Color(1);
    GroundPolygon(tri, 3, ToSdl(colour, 0.9f), out);
}

void WorldPainter::Body(const Item& item, DrawRecord& out) {
    const engine::Renderer& r = *item.renderer;
    const engine::Bounds& b = item.bounds;
    const Color fill = item.color;
    const bool authored = r.outline().a > 0;
    const Color outlineColour = authored ? r.outline() : Color(Vec3(Shade(fill, 0.3f)), 1);
    const float radius = std::max(b.extents.x, b.extents.z);
    // Sizes in half pixels and points in whole pixels about the body's pixel, so that one look
    // is one stamp however the body moves.
    const float px = Half(PixelRadius(b.center, radius));
    if (px <= 0) return;
    // An authored outline is thicker: at 30 pixels it takes 4.8, rounded to 5, against 3.6,
    // rounded to 3.5.
    const float line = Half(authored ? std::max(2.5f, px * 0.16f) : std::clamp(px * 0.12f, 1.5f, 4.f));
    SDL_FPoint top, bottom, centre;
    if (!Project(b.center, centre)) return;
    const SDL_Point anchor{static_cast<int>(std::lround(centre.x)), static_cast<int>(std::lround(centre.y))};
    centre = {float(anchor.x), float(anchor.y)};
    // Rounds the offset from the centre, so the shape depends on the body's form and not on where
    // it stands.
    auto snap = [&](SDL_FPoint p) { return SDL_FPoint{std::round(p.x - centre.x) + centre.x, std::round(p.y - centre.y) + centre.y}; };
    points_.clear();
    // From here to EndStamp a failed projection leaves the switch with break, not return, so that
    // the stamp is closed in every case.
    out.BeginStamp();
    switch (r.shape()) {
        case engine::RenderShape::Capsule: {
            // These are the centres of the round ends, one radius inside the bounds.
            if (!Project({b.center.x, b.max().y - radius, b.center.z}, top) ||
                !Project({b.center.x, b.min().y + radius, b.center.z}, bottom))
                break;
            top = snap(top), bottom = snap(bottom);
            Vec2 axis = V(top) - V(bottom);
            const float length = glm::length(axis);
            // Seen from its end a capsule has almost no axis on screen; straight up, which is
            // negative y, stands in.
            axis = length > 0.5f ? axis / length : Vec2(0, -1);
            const Vec2 normal(-axis.y, axis.x);
            constexpr int kHalf = 8;
            // Walks half a circle round the top and half round the bottom, 9 points each, which
            // joins into one closed convex outline. Called twice: the wider one first, as the
            // outline under the fill.
            auto pill = [&](float rad) {
                points_.clear();
                for (int i = 0; i <= kHalf; ++i) {
                    const float a = float(M_PI) * i / kHalf;
                    points_.push_back(Add(top, (normal * std::cos(a) + axis * std::sin(a)) * rad));
                }
                for (int i = 0; i <= kHalf; ++i) {
                    const float a = float(M_PI) * i / kHalf;
                    points_.push_back(Add(bottom, (-normal * std::cos(a) - axis * std::sin(a)) * rad));
                }
            };
            pill(px + line);
            out.Polygon(points_.data(), points_.size(), ToSdl(outlineColour));
            pill(px);
            out.Polygon(points_.data(), points_.size(), ToSdl(fill));
            // The upper end lighter, as a head or a lit top.
            out.Ellipse(top, px * 0.78f, px * 0.78f, ToSdl(Lighten(fill, 0.28f)), 20);
            break;
        }
        case engine::RenderShape::Sphere: {
            // Taller bounds stretch the ball upwards; flatter ones do not squash it.
            const float ry = std::max(px, Half(PixelRadius(b.center, b.extents.y)));
            out.Ellipse(centre, px + line, ry + line, ToSdl(outlineColour), 20);
            out.Ellipse(centre, px, ry, ToSdl(fill), 20);
            out.Ellipse({centre.x - px * 0.3f, centre.y - ry * 0.32f}, px * 0.34f, ry * 0.3f,
                        ToSdl(Lighten(fill, 0.5f), 0.8f), 12);
            break;
        }
        case engine::RenderShape::Gem: {
            if (!Project({b.center.x, b.max().y, b.center.z}, top) || !Project({b.center.x, b.min().y, b.center.z}, bottom))
                break;
            top = snap(top), bottom = snap(bottom);
            const float w = px * 1.1f;
            // The widest line lies 35% of the way down: from 100 to 200 it is at 135.
            const float girdle = top.y + (bottom.y - top.y) * 0.35f;
            auto diamond = [&](float grow) {
                points_.assign({{top.x, top.y - grow}, {top.x + w + grow, girdle}, {bottom.x, bottom.y + grow},
                                {top.x - w - grow, girdle}});
            };
            diamond(line);
            out.Polygon(points_.data(), points_.size(), ToSdl(outlineColour));
            diamond(0);
            out.Polygon(points_.data(), points_.size(), ToSdl(fill));
            out.Triangle({top.x, top.y}, {top.x + w, girdle}, {top.x - w, girdle}, ToSdl(Lighten(fill, 0.45f)));
            break;
        }
        case engine::RenderShape::Box: {
            const Vec3 lo = b.min(), hi = b.max();
            Vec3 corner[8];
            // The index's bits choose the side: 1 for x, 2 for y, 4 for z, so corner 3 is high x,
            // high y, low z. The face table below relies on this numbering.
            for (int i = 0; i < 8; ++i)
                corner[i] = {(i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z};
            SDL_FPoint s[8];
            bool seen = true;
            // One corner too near the camera drops the whole box, as its faces are not clipped.
            for (int i = 0; i < 8 && seen; ++i) seen = Project(corner[i], s[i]);
            if (!seen) break;
            for (SDL_FPoint& p : s) p = snap(p);
            // The hull of the projected corners is the box's silhouette, which is grown to make
            // the outline.
            points_.assign(s, s + 8);
            Hull(points_);
            Grow(points_, line);
            out.Polygon(points_.data(), points_.size(), ToSdl(outlineColour));
            struct Face {
                int a, b, c, d;
                Vec3 normal;
                float shade;
            };
            // Corners go round each face, so a and c are opposite and their midpoint is the face's
            // centre. The underside has no entry.
            static constexpr Face kFaces[5] = {{2, 3, 7, 6, {0, 1, 0}, 1.25f},  {0, 1, 3, 2, {0, 0, -1}, 1.f},
                                               {4, 5, 7, 6, {0, 0, 1}, 0.85f},  {0, 4, 6, 2, {-1, 0, 0}, 0.75f},
                                               {1, 5, 7, 3, {1, 0, 0}, 0.75f}};
            for (const Face& f : kFaces) {
                const Vec3 mid = (corner[f.a] + corner[f.c]) * 0.5f;
                // Faces turned from the eye are skipped. Those left do not overlap on a convex
                // box, so they need no sorting.
                if (glm::dot(f.normal, eye_ - mid) <= 0) continue;
                const SDL_FPoint quad[4] = {s[f.a], s[f.b], s[f.c], s[f.d]};
                // A shade above 1 is a share of white: 1.25 lightens by a quarter, while 0.75
                // multiplies.
                const Color c = f.shade > 1 ? Lighten(fill, f.shade - 1) : Shade(fill, f.shade);
                out.Polygon(quad, 4, ToSdl(c));
            }
            break;
        }
    }
    out.EndStamp(anchor);
    if (!r.icon().empty()) {
        const std::string_view glyph = IconGlyph(r.icon());
        if (glyph.empty()) return;
        SDL_FPoint above;
        if (!Project({b.center.x, b.max().y, b.center.z}, above)) return;
        // A body of 10 pixels gets an icon of 16; the limits keep it readable afar and modest up
        // close.
        const int size = std::clamp(static_cast<int>(px * 1.6f), 11, 42);
        const float w = fonts_.Width(glyph, size, TextFace::Icon);
        out.Text(glyph, above.x - w / 2, above.y - size * 1.15f, size, TextFace::Icon, {255, 255, 255, 255},
                 {20, 20, 28, 230});
    }
}

void WorldPainter::FloatingNumbers(engine::Runtime& runtime, DrawRecord& out) {
    numbers_.clear();
    runtime.scene().FindAll<engine::FloatingNumber>(numbers_);
    // Sized as the screens are: a 1080x1920 design.
    const float scale = std::exp2((std::log2(screen_.x / 1080.f) + std::log2(screen_.y / 1920.f)) * 0.5f);
    for (const engine::FloatingNumber* n : numbers_) {
        if (!n->IsActiveAndEnabled() || n->text().empty() || n->alpha() <= 0.01f) continue;
        SDL_FPoint at;
        if (!Project(n->transform().position(), at)) continue;
        const int size = std::max(10, static_cast<int>(n->fontSize * scale));
        const float w = fonts_.Width(n->text(), size, TextFace::Bold);
        // Centred on the projected point and one text size above it.
        out.Text(n->text(), at.x - w / 2, at.y - size, size, TextFace::Bold, ToSdl(n->color, n->alpha()),
                 ToSdl(Color(0.05f, 0.05f, 0.08f, 0.85f), n->alpha()));
    }
}

bool WorldPainter::Paint(engine::Runtime& runtime, DrawRecord& out) {
    // Without a camera the record gets nothing, and the null pointer left here makes
    // GroundCoverage answer 1.
    camera_ = engine::Camera::Main();
    floor_.clear();
    if (!camera_) return false;
    view_ = camera_->viewMatrix();
    projection_ = camera_->projectionMatrix();
    screen_ = engine::Camera::ScreenSize();
    eye_ = camera_->transform().position();
    right_ = camera_->transform().right();
    // The floor of 0.05 keeps Project's division away from zero even when the camera's own near
    // distance is tiny.
    near_ = std::max(0.05f, camera_->nearClip());

    renderers_.clear();
    runtime.scene().FindAll<engine::Renderer>(renderers_);
    items_.clear();
    for (const engine::Renderer* r : renderers_) {
        if (!r->IsActiveAndEnabled() || !r->isVisible()) continue;
        const engine::Bounds b = r->worldBounds();
        Color colour = r->DrawColor();
        Color emission;
        // Glow is added to the colour and capped at white, leaving the alpha alone.
        if (r->TryGetColor("_EmissionColor", emission)) colour = Color(glm::min(Vec3(colour) + Vec3(emission), Vec3(1)), colour.a);
        // Ground is tested first, so a translucent floor tile is still ground; other renderers
        // below 0.95 alpha become areas.
        const Kind kind = IsGround(*r, b) ? Kind::Ground : colour.a < 0.95f ? Kind::Area : Kind::Body;
        if (kind == Kind::Ground) floor_.push_back(b);
        items_.push_back({r, b, colour, (view_ * engine::Vec4(b.center, 1)).z, kind});
    }
    // The floor first, lowest and widest first (tiles, then patches on them); then areas; then
    // shadows and facing markers; then bodies from far to near.
    std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
        if (a.kind != b.kind) return a.kind < b.kind;
        if (a.kind == Kind::Ground) {
            if (a.bounds.max().y != b.bounds.max().y) return a.bounds.max().y < b.bounds.max().y;
            // The extents are half sizes, so this is a quarter of the real area, which is enough
            // to compare.
            return a.bounds.extents.x * a.bounds.extents.z > b.bounds.extents.x * b.bounds.extents.z;
        }
        return a.depth > b.depth;
    });
    // After sorting, the front item is the lowest and, among equals, the widest ground. Its colour
    // becomes the floor colour.
    const bool tiled = !items_.empty() && items_.front().kind == Kind::Ground;
    floorColor_ = ToSdl(Color(Vec3(tiled ? items_.front().color : Color(0.3f, 0.36f, 0.3f, 1)), 1));
    const float floorTop = tiled ? items_.front().bounds.max().y : 0.f;
    Backdrop(out);
    for (const Item& item : items_) {
        if (item.kind == Kind::Ground) {
            const SDL_Color c = ToSdl(item.color);
            // An opaque tile of the floor's colour and height would paint what the cleared window
            // already shows. A higher one is still drawn, as it may cover a patch of another
            // colour.
            const bool clearedAlready = item.bounds.max().y == floorTop && c.r == floorColor_.r &&
                                        c.g == floorColor_.g && c.b == floorColor_.b && c.a == 255;
            if (clearedAlready) continue;
            const Vec3 lo = item.bounds.min(), hi = item.bounds.max();
            const Vec3 quad[4] = {{lo.x, hi.y, lo.z}, {hi.x, hi.y, lo.z}, {hi.x, hi.y, hi.z}, {lo.x, hi.y, hi.z}};
            GroundPolygon(quad, 4, ToSdl(item.color), out);
        } else if (item.kind == Kind::Area) {
            const float radius = std::max(item.bounds.extents.x, item.bounds.extents.z);
            // The rim is the same colour but denser: alpha 0.3 becomes 0.66.
            const Color rim(Vec3(item.color), std::min(1.f, item.color.a * 2.2f));
            Footprint({item.bounds.center.x, 0.03f, item.bounds.center.z}, radius, ToSdl(item.color), out,
                      std::clamp(radius * 0.08f, 0.06f, 0.4f), ToSdl(rim));
        }
    }
    // Shadows get a pass of their own before the bodies, so that none darkens a body already
    // drawn.
    for (const Item& item : items_) {
        if (item.kind != Kind::Body) continue;
        // The higher a body floats, the smaller and fainter its shadow: at 2 the radius is scaled
        // by 0.81 and the alpha is 0.15, and from 4 up there is none.
        const float lift = std::max(0.f, item.bounds.min().y);
        if (lift < 4.f) {
            const float radius = std::max(item.bounds.extents.x, item.bounds.extents.z) * (1.05f - lift * 0.12f);
            Shadow({item.bounds.center.x, 0.01f, item.bounds.center.z}, radius, 0.3f * (1 - lift / 4.f), out);
        }
    }
    // The facing marker after its body, which would hide the ground in front of it.
    for (const Item& item : items_) {
        if (item.kind != Kind::Body) continue;
        Body(item, out);
        // Bodies nearer to the camera come later in the list and can still cover this marker.
        if (item.renderer->showsFacing()) FacingMarker(item, out);
    }
    // Last, so that numbers lie over every body.
    FloatingNumbers(runtime, out);
    return true;
}

float WorldPainter::GroundCoverage() const {
    if (!camera_) return 1;
    constexpr int kColumns = 12, kRows = 20;
    int covered = 0;
    for (int i = 0; i < kColumns; ++i)
        for (int j = 0; j < kRows; ++j) {
            // Samples the middle of each cell in a 12 by 20 grid.
            const Vec2 viewport((i + 0.5f) / kColumns, (j + 0.5f) / kRows);
            Vec3 hit;
            // A sample that misses the ground, such as one in the sky, still counts in the divisor
            // and so lowers the share.
            if (!camera_->ViewportPointToGround(viewport, hit)) continue;
            // The margin of 0.01 closes hairline seams between tiles, and the break counts a point
            // once where tiles overlap.
            for (const engine::Bounds& b : floor_)
                if (hit.x >= b.min().x - 0.01f && hit.x <= b.max().x + 0.01f && hit.z >= b.min().z - 0.01f &&
                    hit.z <= b.max().z + 0.01f) {
                    ++covered;
                    break;
                }
        }
    return float(covered) / float(kColumns * kRows);
}

}  // namespace desktop
