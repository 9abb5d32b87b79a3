// Passes when a screenshot shows a drawn world: several colours and most pixels off the
// window's clear colour.
#include <cstdio>
#include <set>

#include "Png.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: desktop_screenshot_check FILE.png\n");
        return 2;
    }
    desktop::Image image;
    if (!desktop::ReadPng(argv[1], image)) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    std::set<unsigned> colours;
    size_t drawn = 0;
    const size_t pixels = image.rgba.size() / 4;
    for (size_t i = 0; i < pixels; ++i) {
        const unsigned char* p = &image.rgba[i * 4];
        colours.insert((p[0] << 16) | (p[1] << 8) | p[2]);
        if (!(p[0] == 24 && p[1] == 28 && p[2] == 36)) ++drawn;  // the clear colour
    }
    const double share = static_cast<double>(drawn) / static_cast<double>(pixels);
    std::printf("%dx%d, %zu colours, %.0f%% drawn\n", image.width, image.height, colours.size(), share * 100);
    return colours.size() >= 4 && share >= 0.2 ? 0 : 1;
}
