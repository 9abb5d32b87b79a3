#include "engine/ui/RichText.h"

#include <cctype>
#include <charconv>

namespace engine::ui {
namespace {

struct Style {
    std::vector<Color> colors;
    std::vector<std::string> sizes;
    int bold = 0;
    int italic = 0;
};

bool IsHex(std::string_view s) {
    for (char c : s)
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

bool ParseColor(std::string_view v, Color& out) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        v = v.substr(1, v.size() - 2);
    if (v.empty() || v[0] != '#') return false;
    v.remove_prefix(1);
    if ((v.size() != 6 && v.size() != 8) || !IsHex(v)) return false;
    unsigned value = 0;
    std::from_chars(v.data(), v.data() + v.size(), value, 16);
    if (v.size() == 8) out = ColorFromHex(value >> 8, static_cast<float>(value & 0xFF) / 255.f);
    else out = ColorFromHex(value);
    return true;
}

bool ParseIndex(std::string_view v, int& out) {
    if (v.empty()) return false;
    auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), out);
    return ec == std::errc() && end == v.data() + v.size() && out >= 0;
}

std::string_view Unquote(std::string_view v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

// Sprite tags: <sprite=N>, <sprite index=N>, <sprite name="x">.
bool ParseSprite(std::string_view body, TextRun& run) {
    run.isSprite = true;
    if (body.starts_with("sprite=")) return ParseIndex(Unquote(body.substr(7)), run.spriteIndex);
    if (body.starts_with("sprite index=")) return ParseIndex(Unquote(body.substr(13)), run.spriteIndex);
    if (body.starts_with("sprite name=")) {
        run.spriteName = std::string(Unquote(body.substr(12)));
        return !run.spriteName.empty();
    }
    return false;
}

class Parser {
public:
    Parser(Color base, std::vector<TextRun>& out) : base_(base), out_(out) {}

    void Text(std::string_view s) {
        if (s.empty()) return;
        TextRun& run = Current();
        run.text.append(s);
    }
    void Sprite(TextRun sprite) {
        Apply(sprite);
        out_.push_back(std::move(sprite));
    }

    // Returns false when the tag is not one we know: it is then shown as text.
    bool Tag(std::string_view body) {
        if (body == "b") return ++style_.bold, true;
        if (body == "/b") return style_.bold = style_.bold > 0 ? style_.bold - 1 : 0, true;
        if (body == "i") return ++style_.italic, true;
        if (body == "/i") return style_.italic = style_.italic > 0 ? style_.italic - 1 : 0, true;
        if (body == "/color") {
            if (!style_.colors.empty()) style_.colors.pop_back();
            return true;
        }
        if (body == "/size") {
            if (!style_.sizes.empty()) style_.sizes.pop_back();
            return true;
        }
        if (body.starts_with("color=")) {
            Color c;
            if (!ParseColor(body.substr(6), c)) return false;
            style_.colors.push_back(c);
            return true;
        }
        if (body.starts_with("size=")) {
            style_.sizes.emplace_back(Unquote(body.substr(5)));
            return true;
        }
        if (body.starts_with("sprite")) {
            TextRun sprite;
            if (!ParseSprite(body, sprite)) return false;
            Sprite(std::move(sprite));
            return true;
        }
        return false;
    }

private:
    void Apply(TextRun& run) const {
        run.color = style_.colors.empty() ? base_ : style_.colors.back();
        run.bold = style_.bold > 0;
        run.italic = style_.italic > 0;
        run.size = style_.sizes.empty() ? std::string() : style_.sizes.back();
    }
    TextRun& Current() {
        TextRun probe;
        Apply(probe);
        if (!out_.empty()) {
            TextRun& last = out_.back();
            if (!last.isSprite && last.color == probe.color && last.bold == probe.bold &&
                last.italic == probe.italic && last.size == probe.size)
                return last;
        }
        out_.push_back(std::move(probe));
        return out_.back();
    }

    Color base_;
    std::vector<TextRun>& out_;
    Style style_;
};

// Decodes one entity at `s` (which starts with '&'); returns its length, 0 when not one.
size_t Entity(std::string_view s, char& out) {
    if (s.starts_with("&lt;")) return out = '<', 4;
    if (s.starts_with("&gt;")) return out = '>', 4;
    if (s.starts_with("&amp;")) return out = '&', 5;
    return 0;
}

}  // namespace

std::vector<TextRun> ParseRichText(std::string_view text, Color baseColor) {
    std::vector<TextRun> runs;
    Parser parser(baseColor, runs);
    size_t plainStart = 0;
    size_t i = 0;
    auto flush = [&](size_t end) {
        parser.Text(text.substr(plainStart, end - plainStart));
    };
    while (i < text.size()) {
        const char c = text[i];
        if (c == '&') {
            char decoded;
            if (size_t n = Entity(text.substr(i), decoded)) {
                flush(i);
                parser.Text(std::string_view(&decoded, 1));
                i += n;
                plainStart = i;
                continue;
            }
        } else if (c == '<') {
            const size_t close = text.find('>', i + 1);
            const size_t nextOpen = text.find('<', i + 1);
            if (close != std::string_view::npos && (nextOpen == std::string_view::npos || nextOpen > close)) {
                const std::string_view body = text.substr(i + 1, close - i - 1);
                flush(i);
                if (parser.Tag(body)) {
                    i = close + 1;
                    plainStart = i;
                    continue;
                }
                plainStart = i;  // unknown: shown as written
            }
        }
        ++i;
    }
    flush(text.size());
    return runs;
}

std::string StripRichText(std::string_view text) {
    std::string out;
    for (auto& run : ParseRichText(text)) out += run.text;
    return out;
}

std::string EscapeRichText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '&': out += "&amp;"; break;
            default: out += c;
        }
    }
    return out;
}

}  // namespace engine::ui
