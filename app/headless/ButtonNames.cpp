/*
 * Splits an object's name into lower-case words and matches them against a word or a fixed list,
 * so a button can be judged by its name alone. Words does the splitting, and both tests compare
 * whole entries of its result, so they share its rules on case and separators.
 */
#include "ButtonNames.h"

#include <algorithm>
#include <cctype>

namespace headless {

std::vector<std::string> Words(std::string_view name) {
    std::vector<std::string> words;
    std::string word;
    auto flush = [&] {
        if (!word.empty()) words.push_back(word);
        word.clear();
    };
    char previous = 0;
    for (char c : name) {
        const auto u = static_cast<unsigned char>(c);
        if (!std::isalnum(u)) {
            flush();
        } else {
            // A digit or another capital before a capital starts no new word: "x3Claim" gives the
            // single word "x3claim".
            if (std::isupper(u) && std::islower(static_cast<unsigned char>(previous))) flush();
            word.push_back(static_cast<char>(std::tolower(u)));
        }
        previous = c;
    }
    flush();
    return words;
}

bool HasWord(std::string_view name, std::string_view word) {
    const auto words = Words(name);
    return std::find(words.begin(), words.end(), word) != words.end();
}

bool IsDeclineName(std::string_view name) {
    static constexpr std::string_view kDeclines[] = {"no",   "nothanks", "decline", "skip",   "close", "later",
                                                     "cancel", "x1",     "continue", "ok",    "exit",  "resume",
                                                     "back", "claim",    "notnow"};
    for (const auto& w : Words(name))
        for (std::string_view d : kDeclines)
            if (w == d) return true;
    return false;
}

}  // namespace headless
