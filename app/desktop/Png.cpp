/*
 * Stores an RGBA image as a PNG without compressing it, and reads such files back. WritePng puts a
 * filter byte before each row, wraps the rows in stored zlib blocks with a checksum, and packs
 * them into chunks. ReadPng joins the IDAT data, unwraps the blocks and strips the filter bytes;
 * it refuses compressed blocks and other pixel formats.
 */
#include "Png.h"

#include <array>
#include <fstream>
#include <iterator>

namespace desktop {
namespace {

// The result lacks the final inversion, which Chunk applies, so it could be passed back in as crc
// to go on with more data.
std::uint32_t Crc(const std::uint8_t* data, size_t size, std::uint32_t crc = 0xFFFFFFFFu) {
    static const auto table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    for (size_t i = 0; i < size; ++i) crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    return crc;
}

void Be32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<std::uint8_t>(v >> s));
}
std::uint32_t ReadBe32(const std::uint8_t* p) {
    // The casts come first because a byte would be promoted to a signed int, where a shift by 24
    // can reach the sign bit.
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}

void Chunk(std::vector<std::uint8_t>& out, const char* type, const std::vector<std::uint8_t>& data) {
    Be32(out, static_cast<std::uint32_t>(data.size()));
    // The length field counts the data alone, while the CRC covers type and data, so the start is
    // taken after the length is written.
    const size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    Be32(out, Crc(out.data() + start, out.size() - start) ^ 0xFFFFFFFFu);
}

constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

}  // namespace

bool WritePng(const std::string& path, const Image& image) {
    // The row copies below rely on this exact size. The cast makes the product size_t, so large
    // images do not overflow int.
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() != static_cast<size_t>(image.width) * image.height * 4)
        return false;
    std::vector<std::uint8_t> raw;
    const size_t stride = static_cast<size_t>(image.width) * 4;
    for (int y = 0; y < image.height; ++y) {
        raw.push_back(0);  // no filter
        raw.insert(raw.end(), image.rgba.begin() + static_cast<long>(y * stride),
                   image.rgba.begin() + static_cast<long>((y + 1) * stride));
    }
    // The zlib header; read as one big-endian number its two bytes must divide by 31, and 30721 =
    // 31 * 991.
    std::vector<std::uint8_t> z = {0x78, 0x01};
    for (size_t pos = 0; pos < raw.size() || pos == 0;) {
        // A stored block has a 16-bit length, so 100000 bytes go out as 65535 and then 34465, the
        // second marked as last.
        const size_t n = std::min<size_t>(65535, raw.size() - pos);
        z.push_back(pos + n == raw.size() ? 1 : 0);
        // Length and then its complement, both low byte first, unlike PNG's own numbers.
        z.push_back(n & 0xFF);
        z.push_back(n >> 8);
        z.push_back(~n & 0xFF);
        z.push_back((~n >> 8) & 0xFF);
        z.insert(z.end(), raw.begin() + static_cast<long>(pos), raw.begin() + static_cast<long>(pos + n));
        pos += n;
        if (n == 0) break;
    }
    // Adler-32 over the unwrapped bytes, filter bytes included; it ends the zlib stream, high byte
    // first.
    std::uint32_t a = 1, b = 0;
    for (std::uint8_t byte : raw) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    Be32(z, (b << 16) | a);

    std::vector<std::uint8_t> file(std::begin(kSignature), std::end(kSignature));
    std::vector<std::uint8_t> header;
    Be32(header, static_cast<std::uint32_t>(image.width));
    Be32(header, static_cast<std::uint32_t>(image.height));
    // The three zeros are the compression, filter and interlace methods.
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8-bit RGBA
    Chunk(file, "IHDR", header);
    Chunk(file, "IDAT", z);
    Chunk(file, "IEND", {});
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    return static_cast<bool>(out);
}

bool ReadPng(const std::string& path, Image& image) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::uint8_t> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (file.size() < 8 || !std::equal(std::begin(kSignature), std::end(kSignature), file.begin())) return false;
    std::vector<std::uint8_t> z;
    // Twelve bytes surround a chunk's data: length, type and CRC, four each.
    for (size_t pos = 8; pos + 12 <= file.size();) {
        const std::uint32_t length = ReadBe32(&file[pos]);
        if (pos + 12 + length > file.size()) return false;
        const std::string type(file.begin() + static_cast<long>(pos + 4), file.begin() + static_cast<long>(pos + 8));
        const std::uint8_t* data = &file[pos + 8];
        if (type == "IHDR") {
            image.width = static_cast<int>(ReadBe32(data));
            image.height = static_cast<int>(ReadBe32(data + 4));
            if (data[8] != 8 || data[9] != 6) return false;
        } else if (type == "IDAT") {
            // A PNG may split its zlib stream over several IDAT chunks, even inside a block, so
            // they are joined before parsing.
            z.insert(z.end(), data, data + length);
        }
        pos += 12 + length;
    }
    if (z.size() < 2 || image.width <= 0 || image.height <= 0) return false;
    std::vector<std::uint8_t> raw;
    // Starts after the two header bytes. Each block opens with five bytes: flags, length and
    // complement.
    for (size_t pos = 2; pos + 5 <= z.size();) {
        const bool last = z[pos] & 1;
        if ((z[pos] >> 1) != 0) return false;  // only stored blocks
        const size_t n = z[pos + 1] | (z[pos + 2] << 8);
        pos += 5;
        if (pos + n > z.size()) return false;
        raw.insert(raw.end(), z.begin() + static_cast<long>(pos), z.begin() + static_cast<long>(pos + n));
        pos += n;
        if (last) break;
    }
    const size_t stride = static_cast<size_t>(image.width) * 4;
    // Each row carries one filter byte, so a 2 by 3 image needs (8 + 1) * 3 = 27 bytes. The copies
    // below depend on it.
    if (raw.size() != (stride + 1) * image.height) return false;
    image.rgba.clear();
    // Skips each row's filter byte: at width 2, row 1 is bytes 10 to 17.
    for (int y = 0; y < image.height; ++y)
        image.rgba.insert(image.rgba.end(), raw.begin() + static_cast<long>(y * (stride + 1) + 1),
                          raw.begin() + static_cast<long>((y + 1) * (stride + 1)));
    return true;
}

}  // namespace desktop
