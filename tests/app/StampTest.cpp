// Stamps: a shape recorded once and copied wherever the same look comes again must look as its
// triangles would, and its key must tell looks apart and nothing else.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "DrawRecord.h"
#include "Fonts.h"
#include "SdlBackend.h"

namespace {

using desktop::DrawRecord;
using desktop::StepKind;

// A body as the world painter draws one: outline, fill, a translucent highlight.
void Body(DrawRecord& out, SDL_Point at, float radius, SDL_Color fill) {
    const SDL_FPoint c{float(at.x), float(at.y)};
    out.Ellipse(c, radius + 2, radius + 2, {20, 20, 20, 255}, 20);
    out.Ellipse(c, radius, radius, fill, 20);
    out.Ellipse({c.x - radius * 0.3f, c.y - radius * 0.3f}, radius * 0.35f, radius * 0.3f, {255, 255, 255, 200}, 12);
}

void StampedBody(DrawRecord& out, SDL_Point at, float radius, SDL_Color fill) {
    out.BeginStamp();
    Body(out, at, radius, fill);
    out.EndStamp(at);
}

std::uint64_t KeyOf(SDL_Point at, float radius, SDL_Color fill) {
    DrawRecord record;
    StampedBody(record, at, radius, fill);
    EXPECT_EQ(record.stamps().size(), 1u);
    return record.stamps().empty() ? 0 : record.stamps()[0].key;
}

TEST(DrawStamps, TheSameLookAnywhereIsOneKeyAndAnyOtherSizeOrColourAnother) {
    const std::uint64_t here = KeyOf({40, 50}, 9.5f, {200, 60, 60, 255});
    EXPECT_EQ(KeyOf({313, 1207}, 9.5f, {200, 60, 60, 255}), here);
    EXPECT_NE(KeyOf({40, 50}, 10.f, {200, 60, 60, 255}), here);
    EXPECT_NE(KeyOf({40, 50}, 9.5f, {200, 60, 61, 255}), here);
    EXPECT_NE(KeyOf({40, 50}, 9.5f, {200, 60, 60, 254}), here);
}

TEST(DrawStamps, AStampIsOneStepAndOpaqueTrianglesRunApartFromTranslucentOnes) {
    DrawRecord record;
    record.Triangle({0, 0}, {10, 0}, {0, 10}, {255, 0, 0, 255});
    record.Triangle({0, 0}, {10, 0}, {0, 10}, {0, 255, 0, 255});
    record.Triangle({0, 0}, {10, 0}, {0, 10}, {0, 0, 255, 128});
    StampedBody(record, {30, 30}, 8, {90, 160, 60, 255});
    record.Rect({0, 0, 5, 5}, {0, 0, 0, 100});
    ASSERT_EQ(record.steps().size(), 4u);
    EXPECT_EQ(record.steps()[0].kind, StepKind::Opaque);
    EXPECT_EQ(record.steps()[0].count, 6u);
    EXPECT_EQ(record.steps()[1].kind, StepKind::Translucent);
    EXPECT_EQ(record.steps()[2].kind, StepKind::Stamp);
    EXPECT_EQ(record.steps()[3].kind, StepKind::Rect);
    const desktop::DrawStamp& stamp = record.stamps()[0];
    // The box covers every vertex, about the anchor.
    for (size_t i = stamp.first; i < stamp.first + stamp.count; ++i) {
        const SDL_FPoint p = record.vertices()[i].position;
        EXPECT_GE(p.x, float(stamp.anchor.x + stamp.box.x));
        EXPECT_LE(p.x, float(stamp.anchor.x + stamp.box.x + stamp.box.w));
        EXPECT_GE(p.y, float(stamp.anchor.y + stamp.box.y));
        EXPECT_LE(p.y, float(stamp.anchor.y + stamp.box.y + stamp.box.h));
    }
}

// Paints records onto a picture through the back end with SDL's software renderer.
class Canvas {
public:
    Canvas() {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, 96, 96, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
    }
    ~Canvas() {
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (surface_) SDL_FreeSurface(surface_);
    }
    bool ok() const { return renderer_ != nullptr; }
    // Draws each record in turn over a mid-grey ground, through one back end (its caches kept).
    std::vector<Uint32> Paint(const std::vector<DrawRecord>& frames) {
        desktop::SdlBackend backend(renderer_, fonts_);
        for (const DrawRecord& frame : frames) {
            SDL_SetRenderDrawColor(renderer_, 110, 130, 100, 255);
            SDL_RenderClear(renderer_);
            backend.Draw(frame);
            SDL_RenderFlush(renderer_);
        }
        const auto* pixels = static_cast<const Uint32*>(surface_->pixels);
        return {pixels, pixels + surface_->w * surface_->h};
    }

private:
    desktop::Fonts fonts_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

int Difference(Uint32 a, Uint32 b) {
    int most = 0;
    for (int shift = 0; shift < 24; shift += 8)
        most = std::max(most, std::abs(int((a >> shift) & 0xff) - int((b >> shift) & 0xff)));
    return most;
}

TEST(DrawStamps, ACopiedStampLooksAsItsTrianglesDrawnInPlace) {
    Canvas canvas;
    ASSERT_TRUE(canvas.ok()) << SDL_GetError();
    // A translucent shadow too: its colour must not come out darker for being kept.
    auto scene = [](bool stamped, SDL_Point at) {
        DrawRecord r;
        if (stamped) r.BeginStamp();
        r.Ellipse({float(at.x), float(at.y + 14)}, 16, 6, {0, 0, 0, 77}, 20);
        r.Ellipse({float(at.x + 10), float(at.y + 16)}, 5, 3, {255, 200, 40, 100}, 12);
        r.Ellipse({float(at.x - 22), float(at.y)}, 5, 5, {40, 120, 255, 90}, 12);
        Body(r, at, 11, {90, 160, 60, 255});
        if (stamped) r.EndStamp(at);
        return r;
    };
    std::vector<DrawRecord> plain, stamped;
    plain.push_back(scene(false, {50, 40}));
    // First drawn somewhere else, so the second frame copies the kept picture.
    stamped.push_back(scene(true, {30, 60}));
    stamped.push_back(scene(true, {50, 40}));
    const std::vector<Uint32> want = canvas.Paint(plain), got = canvas.Paint(stamped);
    ASSERT_EQ(want.size(), got.size());
    int worst = 0, changed = 0;
    for (size_t i = 0; i < want.size(); ++i) {
        worst = std::max(worst, Difference(want[i], got[i]));
        changed += want[i] != 0xff6e8264u;
    }
    EXPECT_GT(changed, 300);  // something was drawn
    EXPECT_LE(worst, 3);
}

}  // namespace
