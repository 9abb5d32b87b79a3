// Writes (and reads back) uncompressed RGBA PNG files: enough for screenshots and their tests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace desktop {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // row-major, 4 bytes a pixel
};

bool WritePng(const std::string& path, const Image& image);
// Reads files written by WritePng (stored deflate blocks); false for anything else.
bool ReadPng(const std::string& path, Image& image);

}  // namespace desktop
