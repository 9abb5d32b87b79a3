#include "SdlBackend.h"

#include <algorithm>
#include <vector>

namespace desktop {

int OutlineWidth(int size) { return std::clamp(size / 14, 1, 4); }

SdlBackend::SdlBackend(SDL_Renderer* renderer, Fonts& fonts) : renderer_(renderer), fonts_(fonts) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

SdlBackend::~SdlBackend() {
    for (auto& [key, c] : cache_)
        if (c.texture) SDL_DestroyTexture(c.texture);
}

const SdlBackend::Cached* SdlBackend::Glyphs(std::string_view text, int size, TextFace face, int outline) {
    key_.assign(text);
    key_.push_back('\0');
    key_ += std::to_string(size);
    key_.push_back(static_cast<char>('a' + static_cast<int>(face)));
    key_ += std::to_string(outline);
    auto it = cache_.find(key_);
    if (it == cache_.end()) {
        Cached c;
        if (TTF_Font* font = fonts_.Get(size, face, outline)) {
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
    for (auto it = cache_.begin(); it != cache_.end();) {
        if (frame_ - it->second.used > 120) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = cache_.erase(it);
        } else {
            ++it;
        }
    }
}

void SdlBackend::Draw(const DrawRecord& record) {
    ++frame_;
    const auto& vertices = record.vertices();
    for (const DrawStep& step : record.steps()) {
        if (!step.text) {
            SDL_RenderGeometry(renderer_, nullptr, vertices.data() + step.first, static_cast<int>(step.count), nullptr, 0);
            continue;
        }
        const DrawText& t = record.texts()[step.first];
        const std::string_view text = record.TextOf(t);
        auto blit = [&](const Cached& c, SDL_Color color, float dx) {
            SDL_SetTextureColorMod(c.texture, color.r, color.g, color.b);
            SDL_SetTextureAlphaMod(c.texture, color.a);
            const SDL_FRect dst{t.x + dx, t.y + dx, float(c.w), float(c.h)};
            SDL_RenderCopyF(renderer_, c.texture, nullptr, &dst);
        };
        if (t.outline.a) {
            const int width = OutlineWidth(t.size);
            if (const Cached* c = Glyphs(text, t.size, t.face, width)) blit(*c, t.outline, -float(width));
        }
        if (const Cached* c = Glyphs(text, t.size, t.face, 0)) blit(*c, t.color, 0);
    }
    if (frame_ % 60 == 0) DropUnused();
}

}  // namespace desktop
