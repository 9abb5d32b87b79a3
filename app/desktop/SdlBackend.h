// Replays a draw record into an SDL renderer: runs of triangles in one geometry call each (opaque
// runs without blending), rectangles as fills, texts from a cache of white glyph textures tinted
// per draw (and their outlines), stamps from a cache of the pictures their triangles make; both
// caches drop what goes unused.
#pragma once

#include <SDL.h>

#include <string>
#include <unordered_map>
#include <vector>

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
    const Cached* Picture(const DrawRecord& record, const DrawStamp& stamp);
    void Triangles(const SDL_Vertex* vertices, size_t count, bool blend);
    void DropUnused();

    SDL_Renderer* renderer_;
    Fonts& fonts_;
    std::unordered_map<std::string, Cached> cache_;
    std::unordered_map<std::uint64_t, Cached> stamps_;
    std::vector<SDL_Vertex> scratch_;
    std::string key_;
    std::uint64_t frame_ = 0;
};

// The most stamp pictures kept; past it a stamp is drawn as its triangles.
inline constexpr size_t kMaxStampPictures = 4096;

// Pixels of outline for a text of this size.
int OutlineWidth(int size);

}  // namespace desktop
