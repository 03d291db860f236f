// The edition a game is played in: the language of every text it shows and the letters of
// its keys. A host chooses it before the game starts, as a PC was given its country at
// boot, and it stays for the whole game; the game reads it and never asks the system.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace pc {

enum class Edition : int { czech = 0, english = 1 };
inline constexpr int EDITION_COUNT = 2;
inline constexpr std::array<Edition, EDITION_COUNT> editions = {Edition::czech, Edition::english};

// Czech until a host says otherwise.
extern Edition edition;

// A text in every edition, each column code-page bytes: {"Věci"_k, "Things"_k}.
struct Text {
    std::array<const char*, EDITION_COUNT> columns{};
    constexpr const char* operator[](Edition e) const { return columns[static_cast<int>(e)]; }
    bool operator==(const Text&) const = default;
};

// The text in the edition being played.
inline const char* in_edition(const Text& text) { return text[edition]; }

// The codes the command lines, the recordings and the page name an edition by.
constexpr std::string_view edition_code(Edition e) { return e == Edition::english ? "en" : "cs"; }
constexpr std::optional<Edition> edition_from_code(std::string_view code) {
    for (Edition e : editions)
        if (edition_code(e) == code) return e;
    return std::nullopt;
}

}  // namespace pc
