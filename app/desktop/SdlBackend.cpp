/*
 * Replays a DrawRecord step by step as SDL calls on one renderer. Text and stamps are first
 * rasterised into textures held in two caches; Glyphs and Picture look them up or make them, and
 * mark each entry with the current frame number. DropUnused later frees the entries whose mark has
 * fallen far behind. The textures belong to this class but live in the renderer, so the renderer
 * must outlast it.
 */
#include "SdlBackend.h"

#include <algorithm>
#include <vector>

namespace desktop {

// Integer division, so sizes below 28 give 1, 28 gives 2, and from 56 up the result stays at 4.
int OutlineWidth(int size) { return std::clamp(size / 14, 1, 4); }

SdlBackend::SdlBackend(SDL_Renderer* renderer, Fonts& fonts) : renderer_(renderer), fonts_(fonts) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

SdlBackend::~SdlBackend() {
    for (auto& [key, c] : cache_)
        if (c.texture) SDL_DestroyTexture(c.texture);
    for (auto& [key, c] : stamps_)
        if (c.texture) SDL_DestroyTexture(c.texture);
}

void SdlBackend::Triangles(const SDL_Vertex* vertices, size_t count, bool blend) {
    SDL_SetRenderDrawBlendMode(renderer_, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_RenderGeometry(renderer_, nullptr, vertices, static_cast<int>(count), nullptr, 0);
}

const SdlBackend::Cached* SdlBackend::Picture(const DrawRecord& record, const DrawStamp& stamp) {
    // A known key returns its stored picture without looking at the record's triangles, so equal
    // keys must mean equal pictures.
    if (auto it = stamps_.find(stamp.key); it != stamps_.end()) {
        it->second.used = frame_;
        return it->second.texture ? &it->second : nullptr;
    }
    // Tested after the lookup, so a full cache still serves the stamps it holds; null makes Draw
    // fall back on the triangles.
    if (stamps_.size() >= kMaxStampPictures) return nullptr;
    Cached c;
    c.w = stamp.box.w;
    c.h = stamp.box.h;
    c.used = frame_;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, c.w, c.h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* painter = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (painter) {
        SDL_SetRenderDrawColor(painter, 0, 0, 0, 0);
        SDL_RenderClear(painter);
        SDL_SetRenderDrawBlendMode(painter, SDL_BLENDMODE_BLEND);
        // Vertices are in window pixels and the box is relative to the anchor, so this shift
        // brings the box's corner to 0,0. With the anchor at 100 and box.x at -12, a vertex at 95
        // lands at 7.
        const float dx = float(stamp.anchor.x + stamp.box.x), dy = float(stamp.anchor.y + stamp.box.y);
        scratch_.assign(record.vertices().begin() + static_cast<std::ptrdiff_t>(stamp.first),
                        record.vertices().begin() + static_cast<std::ptrdiff_t>(stamp.first + stamp.count));
        for (SDL_Vertex& v : scratch_) v.position.x -= dx, v.position.y -= dy;
        SDL_RenderGeometry(painter, nullptr, scratch_.data(), static_cast<int>(scratch_.size()), nullptr, 0);
        // SDL queues draw calls; they must reach the surface before the painter goes and the
        // pixels are read.
        SDL_RenderFlush(painter);
        SDL_DestroyRenderer(painter);
        // Blending onto a clear picture leaves colours multiplied by their cover; undone here, as
        // the picture is blended once more when copied.
        SDL_LockSurface(surface);
        for (int y = 0; y < c.h; ++y) {
            // The pitch is in bytes and may exceed the row's pixels, hence the step in Uint8
            // before the cast.
            auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
            for (int x = 0; x < c.w; ++x) {
                const Uint32 p = row[x], a = p >> 24;
                // Alpha 0 would divide by zero, and at 255 there is nothing to undo.
                if (a == 0 || a == 255) continue;
                // A rounded division: 64 under alpha 128 gives (16320 + 64) / 128 = 128. The cap
                // keeps a result from spilling into the next channel.
                auto un = [a](Uint32 v) { return std::min<Uint32>(255, (v * 255 + a / 2) / a); };
                row[x] = a << 24 | un((p >> 16) & 0xff) << 16 | un((p >> 8) & 0xff) << 8 | un(p & 0xff);
            }
        }
        SDL_UnlockSurface(surface);
        c.texture = SDL_CreateTextureFromSurface(renderer_, surface);
        if (c.texture) SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_BLEND);
    }
    if (surface) SDL_FreeSurface(surface);
    // A failure is stored too, as an entry without a texture, so it is not tried again every
    // frame. Map entries stay in place as others are added, so the returned pointer holds until
    // DropUnused erases the entry.
    const Cached& kept = stamps_.emplace(stamp.key, c).first->second;
    return kept.texture ? &kept : nullptr;
}

const SdlBackend::Cached* SdlBackend::Glyphs(std::string_view text, int size, TextFace face, int outline) {
    // The key is text, zero byte, size, face letter, outline: size 20, the first face and outline
    // 2 end in "20a2". The letter keeps the two numbers apart.
    key_.assign(text);
    key_.push_back('\0');
    key_ += std::to_string(size);
    key_.push_back(static_cast<char>('a' + static_cast<int>(face)));
    key_ += std::to_string(outline);
    auto it = cache_.find(key_);
    if (it == cache_.end()) {
        Cached c;
        if (TTF_Font* font = fonts_.Get(size, face, outline)) {
            // SDL_ttf wants a terminated string, which a view does not promise.
            const std::string s(text);
            if (SDL_Surface* surface = TTF_RenderUTF8_Blended(font, s.c_str(), {255, 255, 255, 255})) {
                c.texture = SDL_CreateTextureFromSurface(renderer_, surface);
                c.w = surface->w;
                c.h = surface->h;
                SDL_FreeSurface(surface);
                if (c.texture) SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_BLEND);
            }
        }
        it = cache_.emplace(key_, c).first;
    }
    it->second.used = frame_;
    return it->second.texture ? &it->second : nullptr;
}

void SdlBackend::DropUnused() {
    auto drop = [this](auto& cache) {
        for (auto it = cache.begin(); it != cache.end();) {
            // An entry last used in frame 100 survives the sweep at 180 and goes in the one at
            // 240.
            if (frame_ - it->second.used > 120) {
                if (it->second.texture) SDL_DestroyTexture(it->second.texture);
                it = cache.erase(it);
            } else {
                ++it;
            }
        }
    };
    drop(cache_);
    drop(stamps_);
}

void SdlBackend::Draw(const DrawRecord& record) {
    // Counted before any lookup, so entries touched below carry this frame's number.
    ++frame_;
    const auto& vertices = record.vertices();
    for (const DrawStep& step : record.steps()) {
        switch (step.kind) {
            case StepKind::Opaque:
            case StepKind::Translucent:
                Triangles(vertices.data() + step.first, step.count, step.kind == StepKind::Translucent);
                continue;
            case StepKind::Rect: {
                const DrawRect& r = record.rects()[step.first];
                // The renderer keeps the blend mode of the last call, so each kind of step sets
                // what it needs.
                SDL_SetRenderDrawBlendMode(renderer_, r.color.a < 255 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
                SDL_SetRenderDrawColor(renderer_, r.color.r, r.color.g, r.color.b, r.color.a);
                SDL_RenderFillRectF(renderer_, &r.rect);
                continue;
            }
            case StepKind::Stamp: {
                const DrawStamp& s = record.stamps()[step.first];
                if (const Cached* c = Picture(record, s)) {
                    const SDL_Rect dst{s.anchor.x + s.box.x, s.anchor.y + s.box.y, c->w, c->h};
                    SDL_RenderCopy(renderer_, c->texture, nullptr, &dst);
                } else {
                    Triangles(vertices.data() + s.first, s.count, true);
                }
                continue;
            }
            case StepKind::Text: break;
        }
        const DrawText& t = record.texts()[step.first];
        const std::string_view text = record.TextOf(t);
        auto blit = [&](const Cached& c, SDL_Color color, float dx) {
            // The tint is state of the shared texture, so it is set anew before every copy.
            SDL_SetTextureColorMod(c.texture, color.r, color.g, color.b);
            SDL_SetTextureAlphaMod(c.texture, color.a);
            const SDL_FRect dst{t.x + dx, t.y + dx, float(c.w), float(c.h)};
            SDL_RenderCopyF(renderer_, c.texture, nullptr, &dst);
        };
        // The outline goes first, under the fill. Its letters are wider on every side, so it
        // starts up and left by its width: 2 pixels of outline shift it by -2, -2.
        if (t.outline.a) {
            const int width = OutlineWidth(t.size);
            if (const Cached* c = Glyphs(text, t.size, t.face, width)) blit(*c, t.outline, -float(width));
        }
        if (const Cached* c = Glyphs(text, t.size, t.face, 0)) blit(*c, t.color, 0);
    }
    // Swept after the last step, when no pointer into the caches is in use.
    if (frame_ % 60 == 0) DropUnused();
}

}  // namespace desktop
