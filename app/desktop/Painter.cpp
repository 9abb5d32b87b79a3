#include "Painter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "sdk/Mediation.h"

namespace desktop {
namespace {

SDL_Color ToSdl(engine::Color c, float alpha = 1.f) {
    auto byte = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a * alpha)};
}

SDL_FRect ToSdl(const engine::ui::Rect& r) { return {r.min.x, r.min.y, r.width(), r.height()}; }

}  // namespace

Painter::Painter(SDL_Renderer* renderer, const std::string& fontPath) : renderer_(renderer), fontPath_(fontPath) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

Painter::~Painter() {
    for (auto& [size, font] : fonts_)
        if (font) TTF_CloseFont(font);
}

TTF_Font* Painter::Font(int size) {
    size = std::clamp(size, 6, 160);
    auto it = fonts_.find(size);
    if (it != fonts_.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(fontPath_.c_str(), size);
    fonts_[size] = font;
    return font;
}

void Painter::Paint(engine::Runtime& runtime, const sdk::AdOverlay* overlay) {
    SDL_SetRenderDrawColor(renderer_, 24, 28, 36, 255);
    SDL_RenderClear(renderer_);
    PaintWorld(runtime);
    PaintUi();
    adClose_ = {0, 0, 0, 0};
    if (overlay && overlay->active()) PaintOverlay(*overlay);
}

void Painter::PaintWorld(engine::Runtime& runtime) {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return;
    renderers_.clear();
    runtime.scene().FindAll<engine::Renderer>(renderers_);
    struct Shape {
        SDL_FRect rect;
        float depth;
        engine::RenderShape kind;
        SDL_Color color;
    };
    static std::vector<Shape> shapes;
    shapes.clear();
    for (engine::Renderer* r : renderers_) {
        if (!r->IsActiveAndEnabled()) continue;
        const engine::Bounds b = r->worldBounds();
        engine::Vec2 lo(1e9f), hi(-1e9f);
        float depth = 0;
        bool inFront = true;
        for (int i = 0; i < 8; ++i) {
            const engine::Vec3 corner = b.center + engine::Vec3((i & 1) ? b.extents.x : -b.extents.x,
                                                                (i & 2) ? b.extents.y : -b.extents.y,
                                                                (i & 4) ? b.extents.z : -b.extents.z);
            const engine::Vec3 p = camera->WorldToScreenPoint(corner);
            if (p.z <= 0) inFront = false;
            lo = glm::min(lo, engine::Vec2(p));
            hi = glm::max(hi, engine::Vec2(p));
        }
        if (!inFront) continue;
        depth = camera->WorldToScreenPoint(b.center).z;
        // Flat things (ground tiles) first, then by distance.
        if (b.extents.y < 0.05f) depth += 1e6f;
        shapes.push_back({{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y}, depth, r->shape(), ToSdl(r->DrawColor())});
    }
    std::sort(shapes.begin(), shapes.end(), [](const Shape& a, const Shape& b) { return a.depth > b.depth; });
    for (const Shape& s : shapes) {
        if (s.kind == engine::RenderShape::Box) {
            SDL_SetRenderDrawColor(renderer_, s.color.r, s.color.g, s.color.b, s.color.a);
            SDL_RenderFillRectF(renderer_, &s.rect);
        } else {
            FillEllipse(s.rect, s.color);
        }
    }
}

void Painter::PaintUi() {
    using namespace engine::ui;
    UiSystem::Shared().BuildDrawList(drawList_);
    const float scale = engine::Camera::ScreenSize().y / 1920.f;
    for (const DrawItem& item : drawList_) {
        if (item.alpha <= 0.001f) continue;
        if (auto* image = dynamic_cast<const Image*>(item.graphic)) {
            engine::Color tint = image->color();
            tint.a = item.alpha;  // groups' alpha times the image's own
            const SDL_Color c = ToSdl(tint);
            if (image->fillMethod() == FillMethod::Radial360) {
                const auto sector = image->FilledSector();
                FillSector(item.rect.center(), std::min(item.rect.width(), item.rect.height()) / 2,
                           sector.startDegrees, sector.startDegrees + sector.sweepDegrees, c);
            } else {
                const SDL_FRect r = ToSdl(image->fillMethod() == FillMethod::None ? item.rect : image->FilledRect(item.rect));
                SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
                SDL_RenderFillRectF(renderer_, &r);
            }
            if (!image->sprite().empty() && item.rect.height() >= 14 && item.rect.width() >= 40)
                Text(image->sprite(), static_cast<int>(item.rect.min.x + 3), static_cast<int>(item.rect.min.y + 2),
                     10, {255, 255, 255, static_cast<Uint8>(90 * item.alpha)});
        } else if (auto* label = dynamic_cast<const Label*>(item.graphic)) {
            const int size = std::max(8, static_cast<int>(label->fontSize() * scale));
            // Lay the runs out on one line, centred in the label's rectangle.
            int width = 0;
            for (const TextRun& run : label->runs()) width += run.isSprite ? size : TextWidth(run.text, size);
            int x = static_cast<int>(item.rect.center().x) - width / 2;
            const int y = static_cast<int>(item.rect.center().y) - size * 6 / 10;
            for (const TextRun& run : label->runs()) {
                if (run.isSprite) {  // the coin icon
                    FillEllipse({float(x), float(y + size / 5), float(size * 0.8f), float(size * 0.8f)},
                                ToSdl(engine::ColorFromHex(0xFFD700), item.alpha));
                    x += size;
                    continue;
                }
                engine::Color tint = run.color;
                tint.a = item.alpha;
                Text(run.text, x, y, size, ToSdl(tint));
                x += TextWidth(run.text, size);
            }
        }
    }
}

void Painter::PaintOverlay(const sdk::AdOverlay& overlay) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 230);
    SDL_Rect all{0, 0, w, h};
    SDL_RenderFillRect(renderer_, &all);
    char line[64];
    std::snprintf(line, sizeof line, "Advertisement  %.0f s", std::ceil(overlay.remainingSeconds()));
    Text(line, w / 2, h / 2 - 20, 28, {255, 255, 255, 255}, true);
    adClose_ = {w - 70, 20, 50, 50};
    SDL_SetRenderDrawColor(renderer_, 200, 60, 60, 255);
    SDL_RenderFillRect(renderer_, &adClose_);
    Text("X", adClose_.x + 25, adClose_.y + 8, 28, {255, 255, 255, 255}, true);
}

void Painter::FillEllipse(const SDL_FRect& r, SDL_Color c) {
    const engine::Vec2 center{r.x + r.w / 2, r.y + r.h / 2};
    constexpr int kSegments = 24;
    vertices_.clear();
    for (int i = 0; i < kSegments; ++i) {
        const float a0 = 2 * float(M_PI) * i / kSegments, a1 = 2 * float(M_PI) * (i + 1) / kSegments;
        vertices_.push_back({{center.x, center.y}, c, {0, 0}});
        vertices_.push_back({{center.x + std::cos(a0) * r.w / 2, center.y + std::sin(a0) * r.h / 2}, c, {0, 0}});
        vertices_.push_back({{center.x + std::cos(a1) * r.w / 2, center.y + std::sin(a1) * r.h / 2}, c, {0, 0}});
    }
    SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()), nullptr, 0);
}

void Painter::FillSector(engine::Vec2 center, float radius, float from, float to, SDL_Color c) {
    if (to < from) std::swap(from, to);
    const int segments = std::max(2, static_cast<int>((to - from) / 10));
    vertices_.clear();
    for (int i = 0; i < segments; ++i) {
        // Degrees clockwise from the top, as radial fills are authored.
        const float a0 = glm::radians(from + (to - from) * i / segments - 90);
        const float a1 = glm::radians(from + (to - from) * (i + 1) / segments - 90);
        vertices_.push_back({{center.x, center.y}, c, {0, 0}});
        vertices_.push_back({{center.x + std::cos(a0) * radius, center.y + std::sin(a0) * radius}, c, {0, 0}});
        vertices_.push_back({{center.x + std::cos(a1) * radius, center.y + std::sin(a1) * radius}, c, {0, 0}});
    }
    SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()), nullptr, 0);
}

int Painter::TextWidth(const std::string& text, int size) {
    TTF_Font* font = Font(size);
    int w = 0, h = 0;
    if (font && !text.empty()) TTF_SizeUTF8(font, text.c_str(), &w, &h);
    return w;
}

void Painter::Text(const std::string& text, int x, int y, int size, SDL_Color color, bool centred) {
    TTF_Font* font = Font(size);
    if (!font || text.empty() || color.a == 0) return;
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), color);
    if (!surface) return;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    SDL_Rect dst{centred ? x - surface->w / 2 : x, y, surface->w, surface->h};
    if (texture) {
        SDL_SetTextureAlphaMod(texture, color.a);
        SDL_RenderCopy(renderer_, texture, nullptr, &dst);
        SDL_DestroyTexture(texture);
    }
    SDL_FreeSurface(surface);
}

}  // namespace desktop
