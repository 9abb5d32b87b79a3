// Checks a screenshot and the report of what was drawn in it (FILE.png.json): the frame shows
// several colours and no bare window wherever a world is drawn, every label's lines lie inside
// its rectangle, and no drawn text is a resource path. With --ground-covered, the floor tiles
// also cover the whole view.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <algorithm>
#include <cctype>
#include <set>
#include <string>

#include "Png.h"

namespace {

// "Sprites/UI/Button", "UI/StartScreen": parts joined by slashes, each starting with a letter and
// made of letters, digits, blanks, '_', '.' and '-'. ("1/3" or "HP 10/20" are not.)
bool LooksLikeResourcePath(const std::string& text) {
    int parts = 0;
    size_t start = 0;
    for (;;) {
        const size_t end = std::min(text.find('/', start), text.size());
        const std::string part = text.substr(start, end - start);
        if (part.empty() || !std::isalpha(static_cast<unsigned char>(part.front()))) return false;
        for (char c : part)
            if (!std::isalnum(static_cast<unsigned char>(c)) && c != ' ' && c != '_' && c != '.' && c != '-') return false;
        ++parts;
        if (end == text.size()) break;
        start = end + 1;
    }
    return parts >= 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: desktop_screenshot_check FILE.png [--ground-covered]\n");
        return 2;
    }
    const std::string file = argv[1];
    const bool groundCovered = argc > 2 && std::strcmp(argv[2], "--ground-covered") == 0;
    desktop::Image image;
    if (!desktop::ReadPng(file, image)) {
        std::fprintf(stderr, "cannot read %s\n", file.c_str());
        return 1;
    }
    std::ifstream in(file + ".json");
    nlohmann::json report;
    try {
        in >> report;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "cannot read %s.json: %s\n", file.c_str(), e.what());
        return 1;
    }
    int failures = 0;
    auto fail = [&](const std::string& what) {
        std::fprintf(stderr, "FAIL: %s\n", what.c_str());
        ++failures;
    };

    std::set<unsigned> colours;
    size_t bare = 0;
    const size_t pixels = image.rgba.size() / 4;
    for (size_t i = 0; i < pixels; ++i) {
        const unsigned char* p = &image.rgba[i * 4];
        colours.insert((p[0] << 16) | (p[1] << 8) | p[2]);
        if (p[0] == 24 && p[1] == 28 && p[2] == 36) ++bare;  // the window's clear colour
    }
    std::printf("%dx%d, %zu colours, %zu bare pixels, screens %s\n", image.width, image.height, colours.size(), bare,
                report["screens"].dump().c_str());
    if (colours.size() < 16) fail("fewer than 16 colours: nothing much was drawn");
    if (report.value("world", false) && bare > 0) fail(std::to_string(bare) + " pixels show the bare window");

    for (const auto& label : report["labels"]) {
        const auto& r = label["rect"];
        const auto& b = label["block"];
        const std::string text = label["text"];
        const bool inside = b[0].get<float>() >= r[0].get<float>() - 1 && b[1].get<float>() >= r[1].get<float>() - 1 &&
                            b[2].get<float>() <= r[2].get<float>() + 1 && b[3].get<float>() <= r[3].get<float>() + 1;
        if (!label["fits"].get<bool>() || !inside)
            fail("label \"" + text + "\" overflows its rect " + r.dump() + " (its lines take " + b.dump() + ")");
    }
    for (const auto& t : report["texts"])
        if (LooksLikeResourcePath(t.get<std::string>())) fail("a resource path is drawn as text: \"" + t.get<std::string>() + "\"");
    if (groundCovered) {
        const float coverage = report.value("groundCoverage", 0.f);
        std::printf("ground covers %.0f%% of the view\n", coverage * 100);
        if (!report.value("world", false)) fail("no world was drawn");
        else if (coverage < 0.999f) fail("the floor covers only " + std::to_string(coverage * 100) + "% of the view");
    }
    std::printf("%zu labels, %zu texts checked\n", report["labels"].size(), report["texts"].size());
    return failures == 0 ? 0 : 1;
}
