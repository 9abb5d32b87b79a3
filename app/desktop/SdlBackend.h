// Replays a draw record into an SDL renderer: runs of triangles in one geometry call each, texts
// from a cache of white glyph textures tinted per draw (and their outlines), dropped when unused.
#pragma once

#include <SDL.h>

#include <string>
#include <unordered_map>

#include "DrawRecord.h"
#include "Fonts.h"

namespace desktop {

class SdlBackend {
public:
    SdlBackend(SDL_Renderer* renderer, Fonts& fonts);
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;
    ~SdlBackend();

    void Draw(const DrawRecord& record);

private:
    struct Cached {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        std::uint64_t used = 0;
    };
    const Cached* Glyphs(std::string_view text, int size, TextFace face, int outline);
    void DropUnused();

    SDL_Renderer* renderer_;
    Fonts& fonts_;
    std::unordered_map<std::string, Cached> cache_;
    std::string key_;
    std::uint64_t frame_ = 0;
};

// Pixels of outline for a text of this size.
int OutlineWidth(int size);

}  // namespace desktop
