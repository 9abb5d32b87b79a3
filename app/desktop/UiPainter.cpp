/*
 * Turns the UI system's draw list into DrawRecord commands, in list order. Paint skips what cannot
 * be seen and hands images to PaintImage and labels to PaintLabel. Images leave their fill in a
 * list of backgrounds, which labels search to decide on an outline, so an image must be painted
 * before the text that lies on it. Fitted layouts are kept per label from frame to frame and
 * dropped once a frame passes without them.
 */
#include "UiPainter.h"

#include <algorithm>
#include <cmath>

#include "Icons.h"

namespace desktop {
namespace {

using engine::Color;
using engine::ui::Rect;

// Undoes the sRGB curve, since luminance adds up light, not stored values: 0.5 becomes about 0.21.
float Linear(float c) { return c <= 0.03928f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); }
float Luminance(Color c) { return 0.2126f * Linear(c.r) + 0.7152f * Linear(c.g) + 0.0722f * Linear(c.b); }

SDL_FRect ToFRect(const Rect& r) { return {r.min.x, r.min.y, r.width(), r.height()}; }

SDL_FRect Inset(const SDL_FRect& r, float by) { return {r.x + by, r.y + by, r.w - 2 * by, r.h - 2 * by}; }

Color Shade(Color c, float by) { return {c.r * by, c.g * by, c.b * by, c.a}; }
engine::Vec3 Vec3Of(Color c) { return {c.r, c.g, c.b}; }

constexpr Color kCoinGold{1.f, 0.82f, 0.25f, 1.f};

// A hero's silhouette: shoulders and head, outlined, filling the rectangle's middle.
void Figure(DrawRecord& out, const SDL_FRect& r, Color fill, float alpha) {
    // Every part scales with the shorter side, so a long rectangle does not stretch the figure. At
    // 100 the torso is 60 by 46 and the head's radius 20.
    const float s = std::min(r.w, r.h);
    const float cx = r.x + r.w / 2, cy = r.y + r.h / 2;
    const float line = std::max(2.f, s * 0.03f);
    const SDL_Color dark = ToSdl(Shade(fill, 0.35f), alpha), body = ToSdl(fill, alpha);
    const SDL_FRect torso{cx - s * 0.3f, cy - s * 0.02f, s * 0.6f, s * 0.46f};
    out.Ellipse({cx, cy + s * 0.44f}, s * 0.4f, s * 0.07f, ToSdl(Color(0, 0, 0, 0.35f), alpha));
    // Each dark shape is larger than its fill by the line on every side, and what the fill leaves
    // uncovered is the outline.
    out.RoundRect({torso.x - line, torso.y - line, torso.w + 2 * line, torso.h + 2 * line}, s * 0.2f, dark);
    out.RoundRect(torso, s * 0.18f, body);
    out.Ellipse({cx, cy - s * 0.2f}, s * 0.2f + line, s * 0.2f + line, dark);
    out.Ellipse({cx, cy - s * 0.2f}, s * 0.2f, s * 0.2f, ToSdl(glm::mix(fill, Color(1), 0.2f), alpha));
}

}  // namespace

float ContrastRatio(Color a, Color b) {
    const float la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

Color UiPainter::ColourUnder(engine::Vec2 p) const {
    // Searched from the back, since the image painted last lies on top.
    for (auto it = under_.rbegin(); it != under_.rend(); ++it)
        if (it->rect.Contains(p)) return it->color;
    return Color(0);
}

void UiPainter::Paint(DrawRecord& out, FrameReport* report) {
    std::vector<LabelCheck>* checks = report ? &report->labels : nullptr;
    if (report) report->labels.clear(), report->screens.clear();
    // Advanced before any label is fitted, so that the sweep at the end can tell this frame's
    // layouts from older ones.
    ++frame_;
    under_.clear();
    engine::ui::UiSystem::Shared().BuildDrawList(items_);
    for (const engine::ui::DrawItem& item : items_) {
        if (item.alpha <= 0.001f || item.rect.width() < 0.5f || item.rect.height() < 0.5f) continue;
        if (report) {
            auto* canvas = item.graphic->object().GetComponentInParent<engine::ui::Canvas>();
            // Nested canvases count under their root's name; a graphic outside a canvas goes by
            // its own.
            const std::string& name = canvas ? canvas->rootCanvas().object().name() : item.graphic->object().name();
            if (std::find(report->screens.begin(), report->screens.end(), name) == report->screens.end())
                report->screens.push_back(name);
        }
        if (auto* image = dynamic_cast<const engine::ui::Image*>(item.graphic)) PaintImage(out, item, *image);
        else if (auto* label = dynamic_cast<const engine::ui::Label*>(item.graphic)) PaintLabel(out, item, *label, checks);
    }
    // The keys are label addresses used for lookup and not followed here. A label that did not
    // draw this frame is laid out anew when it returns.
    for (auto it = fitted_.begin(); it != fitted_.end();)
        it = it->second.seen == frame_ ? std::next(it) : fitted_.erase(it);
}

void UiPainter::PaintImage(DrawRecord& out, const engine::ui::DrawItem& item, const engine::ui::Image& image) {
    using engine::ui::FillMethod;
    const Color tint = image.color();
    const float alpha = item.alpha;
    // Without a sprite there is no look, and the image is a plain rectangle in its own colour.
    const SpriteLook* look = image.sprite().empty() ? nullptr : &looks_.Find(image.sprite());
    Color fill = look ? look->fill * tint : tint;
    // A button reads as one without a sprite of its own, and as off while it takes no clicks.
    const auto* button = image.object().GetComponent<engine::ui::Selectable>();
    // Declared outside the block because the look pointer may refer to it until the end of the
    // method. Its defaults give a rounded shape without an icon.
    SpriteLook buttonLook;
    if (button && !look) {
        buttonLook.border = Color(Vec3Of(Shade(fill, 0.5f)), 0.9f);
        look = &buttonLook;
    }
    // Six tenths of the way to grey: a channel of 1 becomes 0.67. The alpha stays.
    if (button && !button->IsInteractable()) fill = Color(glm::mix(Vec3Of(fill), engine::Vec3(0.45f), 0.6f), fill.a);
    SDL_FRect r = ToFRect(item.rect);
    const float side = std::min(r.w, r.h);
    // From half cover on, an image counts as the background for later labels. The whole rectangle
    // is noted, before a partial fill narrows it.
    if (alpha * fill.a >= 0.5f) under_.push_back({item.rect, Color(Vec3Of(fill), 1)});

    if (image.fillMethod() == FillMethod::Radial360) {
        const auto sector = image.FilledSector();
        // A sector is complete in itself: border, stamp and icon are left out.
        out.Sector({r.x + r.w / 2, r.y + r.h / 2}, side / 2, sector.startDegrees,
                   sector.startDegrees + sector.sweepDegrees, ToSdl(fill, alpha));
        return;
    }
    // The side was measured on the whole rectangle, so border and corners keep their size while a
    // bar fills.
    if (image.fillMethod() != FillMethod::None) r = ToFRect(image.FilledRect(item.rect));
    const SpriteShape shape = look ? look->Shape() : SpriteShape::Rect;
    // 4.5 pixels for a side of 100; sides up to about 33 get the minimum of 1.5.
    const float border = look && look->border.a > 0 ? std::max(1.5f, side * 0.045f) : 0;
    // Curved shapes are many triangles: on whole pixels each is one stamp, drawn once and
    // copied on the following frames (two plain rectangles are cheaper drawn).
    const bool stamped = shape != SpriteShape::Rect;
    const SDL_Point anchor{static_cast<int>(std::lround(r.x)), static_cast<int>(std::lround(r.y))};
    if (stamped) {
        // Size is rounded along with position, so a fractional move does not change the shape
        // about its anchor.
        r = {float(anchor.x), float(anchor.y), std::round(r.w), std::round(r.h)};
        out.BeginStamp();
    }
    switch (shape) {
        case SpriteShape::Rect:
            if (border > 0) out.Rect(r, ToSdl(look->border, alpha));
            out.Rect(border > 0 ? Inset(r, border) : r, ToSdl(fill, alpha));
            break;
        case SpriteShape::Rounded: {
            const float radius = side * 0.16f;
            if (border > 0) out.RoundRect(r, radius, ToSdl(look->border, alpha));
            // The inner radius shrinks by the border, so both corners share a centre: a side of
            // 100 gives 16 outside and 11.5 inside.
            out.RoundRect(border > 0 ? Inset(r, border) : r, radius - border, ToSdl(fill, alpha));
            break;
        }
        case SpriteShape::Circle: {
            const SDL_FPoint c{r.x + r.w / 2, r.y + r.h / 2};
            if (border > 0) out.Ellipse(c, side / 2, side / 2, ToSdl(look->border, alpha), 32);
            out.Ellipse(c, side / 2 - border, side / 2 - border, ToSdl(fill, alpha), 32);
            break;
        }
        case SpriteShape::Figure: Figure(out, r, fill, alpha); break;
    }
    // Closed before the icon, which is text and not part of the stamp's triangles.
    if (stamped) out.EndStamp(anchor);
    if (look && !look->icon.empty()) {
        // A side of 100 gives a centred icon of 58 pixels, or a badge of 30 at a figure's lower
        // right.
        const int size = std::max(6, static_cast<int>(side * (shape == SpriteShape::Figure ? 0.3f : 0.58f)));
        const std::string_view glyph = IconGlyph(look->icon);
        const float w = fonts_.Width(glyph, size, TextFace::Icon);
        const float y = shape == SpriteShape::Figure ? r.y + r.h - size * 1.25f : r.y + (r.h - size * 1.18f) / 2;
        const float x = shape == SpriteShape::Figure ? r.x + r.w - w * 1.1f : r.x + (r.w - w) / 2;
        // The icon fades with the image's alpha but does not take its tint.
        const Color iconColor = look->iconColor * Color(1, 1, 1, tint.a);
        out.Text(glyph, x, y, size, TextFace::Icon, ToSdl(iconColor, alpha),
                 ToSdl(Color(0, 0, 0, 0.55f), alpha));
    }
}

const UiPainter::Fitted& UiPainter::Fit(const engine::ui::Label& label, const Rect& rect, int baseSize, float scale) {
    // A new label gets an empty entry here. Its base size of 0 matches no request, as PaintLabel
    // asks for kSmallestText at least, so the first call always lays out.
    Fitted& f = fitted_[&label];
    f.seen = frame_;
    if (f.baseSize == baseSize && f.width == rect.width() && f.height == rect.height() && f.color == label.color() &&
        f.text == label.text())
        return f;
    f.text = label.text();
    f.color = label.color();
    f.width = rect.width();
    f.height = rect.height();
    f.baseSize = baseSize;
    f.fit = layout_.Fit(label.runs(), rect.width(), rect.height(), baseSize, scale, fonts_);
    // Copied, because the next label's fit overwrites the layout's pieces.
    f.pieces = layout_.pieces();
    return f;
}

void UiPainter::PaintLabel(DrawRecord& out, const engine::ui::DrawItem& item, const engine::ui::Label& label,
                           std::vector<LabelCheck>* checks) {
    const auto& runs = label.runs();
    if (runs.empty()) return;
    const int baseSize = std::max(kSmallestText, static_cast<int>(std::lround(label.fontSize() * item.scale)));
    // A little air at the sides, so text never touches its box's edge.
    const float pad = std::min(item.rect.width() * 0.04f, 6.f);
    const Rect box{item.rect.min + engine::Vec2(pad, 0), item.rect.max - engine::Vec2(pad, 0)};
    const Fitted& f = Fit(label, box, baseSize, item.scale);
    // One sample at the centre stands for the whole label.
    const Color under = ColourUnder(item.rect.center());
    for (const TextPiece& piece : f.pieces) {
        const engine::ui::TextRun& run = runs[piece.run];
        const float x = box.min.x + piece.x, y = box.min.y + piece.y;
        // Runs carry the label's alpha, which the item's alpha already holds.
        Color colour = piece.sprite ? kCoinGold : run.color;
        // A run of alpha 0.5 in a label of alpha 0.5 becomes 1 here and is faded once, by the
        // item's alpha. The lower limit avoids dividing by zero.
        colour.a = piece.sprite ? 1.f : std::clamp(run.color.a / std::max(label.color().a, 1e-3f), 0.f, 1.f);
        // An outline where the colour would not stand out from what lies under it (or from the
        // world, whose colour is not known here).
        const bool weak = under.a == 0 || ContrastRatio(colour, under) < 3.f;
        // Light text gets a dark outline and dark text a light one; where none is needed, alpha 0
        // makes the backend skip it.
        const Color outline = Luminance(colour) > 0.4f ? Color(0.05f, 0.05f, 0.08f, 0.9f) : Color(1, 1, 1, 0.9f);
        const SDL_Color outlineSdl = weak ? ToSdl(outline, item.alpha) : SDL_Color{0, 0, 0, 0};
        if (piece.sprite) {
            const std::string_view glyph = IconGlyph(run.spriteIndex == 0 || run.spriteIndex < 0 ? "coin" : "star");
            out.Text(glyph, x + piece.size * 0.08f, y + piece.size * 0.05f, piece.size, TextFace::Icon,
                     ToSdl(colour, item.alpha), ToSdl(Color(0.3f, 0.2f, 0, 0.9f), item.alpha));
            continue;
        }
        out.Text(std::string_view(run.text).substr(piece.offset, piece.length), x, y, piece.size, piece.face,
                 ToSdl(colour, item.alpha), outlineSdl);
    }
    if (checks) {
        // The layout centres its lines in the box, so the centred block is where the text lies.
        const engine::Vec2 at = box.min + (box.size() - engine::Vec2(f.fit.width, f.fit.height)) * 0.5f;
        checks->push_back({label.plainText(), item.rect, {at, at + engine::Vec2(f.fit.width, f.fit.height)}, f.fit.fits});
    }
}

}  // namespace desktop
