#include "game/command_keys.h"

#include "pc/kamenicky.h"

namespace kronobal {

namespace {

// clang-format off
constexpr std::array<EditionKeys, pc::EDITION_COUNT> make_edition_keys() {
    std::array<EditionKeys, pc::EDITION_COUNT> t{};
    t[static_cast<int>(pc::Edition::czech)] = {
        .commands = {"V~E~zmi"_k, "~P~rozkoumej"_k, "Po~U~žij"_k, "P~O~lož"_k, "~C~o neseš"_k, "~A~ntišéf!"_k, "~K~onec!"_k},
        .directions = {nullptr, "~S~ever"_k, "~J~ih"_k, "~V~ýchod"_k, "~Z~ápad"_k, "~N~ahoru"_k, "~D~olů"_k},
        .yes = "~A~"_k,
        .no = "~N~"_k,
    };
    t[static_cast<int>(pc::Edition::english)] = {
        .commands = {"~T~ake"_k, "E~X~amine"_k, "~U~se"_k, "~D~rop"_k, "~I~nventory"_k, "Anti-~B~oss!"_k, "~Q~uit!"_k},
        .directions = {nullptr, "~N~orth"_k, "~S~outh"_k, "~E~ast"_k, "~W~est"_k, "U~P~"_k, "D~O~wn"_k},
        .yes = "~Y~"_k,
        .no = "~N~"_k,
    };
    return t;
}
// clang-format on

// Every key of a turn screen stands for one thing only, and so do the question's two.
constexpr bool keys_are_unique(const EditionKeys& keys) {
    std::array<unsigned char, MENU_COMMAND_COUNT + 6> turn{};
    int count = 0;
    for (const char* label : keys.commands) turn[count++] = label_key(label);
    for (int direction = DIR_NORTH; direction <= DIR_DOWN; ++direction)
        turn[count++] = label_key(keys.directions[direction]);
    for (int i = 0; i < count; ++i) {
        if (turn[i] < 'A' || turn[i] > 'Z') return false;
        for (int j = i + 1; j < count; ++j)
            if (turn[i] == turn[j]) return false;
    }
    return label_key(keys.yes) != label_key(keys.no) && label_key(keys.yes) != 0 && label_key(keys.no) != 0;
}

constexpr std::size_t length_of(const char* text) {
    std::size_t length = 0;
    while (text[length] != 0) ++length;
    return length;
}

constexpr std::size_t menu_line_length(const EditionKeys& keys) {
    std::size_t length = 0;
    for (const char* label : keys.commands) length += length_of(label) + length_of(MENU_GAP);
    return length - length_of(MENU_GAP);
}

// The menu line of an edition, its labels joined by MENU_GAP, made when the game is built:
// the turn screen prints it in one go, as a text of its own.
template <int E>
constexpr auto menu_line_of = [] {
    constexpr EditionKeys keys = make_edition_keys()[E];
    std::array<char, menu_line_length(keys) + 1> line{};
    std::size_t at = 0;
    for (std::size_t command = 0; command < keys.commands.size(); ++command) {
        if (command > 0)
            for (const char* gap = MENU_GAP; *gap != 0; ++gap) line[at++] = *gap;
        for (const char* c = keys.commands[command]; *c != 0; ++c) line[at++] = *c;
    }
    return line;
}();

}  // namespace

constinit const std::array<EditionKeys, pc::EDITION_COUNT> edition_keys = make_edition_keys();
constinit const std::array<const char*, pc::EDITION_COUNT> menu_lines = {menu_line_of<0>.data(),
                                                                         menu_line_of<1>.data()};

static_assert(keys_are_unique(make_edition_keys()[0]), "two Czech keys of one screen share a letter");
static_assert(keys_are_unique(make_edition_keys()[1]), "two English keys of one screen share a letter");

}  // namespace kronobal
