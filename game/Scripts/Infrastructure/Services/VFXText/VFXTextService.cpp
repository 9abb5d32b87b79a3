/*
 * Turns a value into text and spawns it as a floating number from the template of its kind. The
 * constructor copies the template paths and prewarms them, so ShowText only needs a lookup.
 */
#include "Scripts/Infrastructure/Services/VFXText/VFXTextService.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

#include "engine/FloatingNumbers.h"

namespace Infrastructure::Services::VFXText {

namespace {

// Whole numbers, except that a hit below one keeps a decimal rather than showing 0.
std::string Format(float value) {
    char text[32];
    // Zero is excluded and stays a plain "0"; 0.5 gives "0.5" and 12.6 gives "13".
    const bool small = std::fabs(value) < 1.f && value != 0.f;
    const auto result =
        small ? std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 1)
              : std::to_chars(text, text + sizeof text, std::round(value), std::chars_format::fixed, 0);
    // to_chars writes no terminating null, so the end pointer sets the length.
    return std::string(text, result.ptr);
}

}  // namespace

VFXTextService::VFXTextService(const VFXTextContainer& container) {
    for (const auto& [type, templateRef] : container.VFXTexts) {
        _vfxText[type] = templateRef.path;
    }
    // Must follow the loop above, since it walks the paths copied there.
    PrewarmPool();
}

void VFXTextService::PrewarmPool() {
    engine::FloatingNumbers& numbers = engine::FloatingNumbers::Shared();
    for (const auto& [type, templatePath] : _vfxText) {
        numbers.Prewarm(templatePath);
    }
}

void VFXTextService::ShowText(VFXTextType type, engine::Vec3 position, float value) {
    const auto found = _vfxText.find(type);
    if (found == _vfxText.end()) {
        throw std::out_of_range("no floating-number template for text type " +
                                std::to_string(static_cast<int>(type)));
    }
    engine::FloatingNumbers::Shared().Spawn(found->second, position, Format(value));
}

}  // namespace Infrastructure::Services::VFXText
