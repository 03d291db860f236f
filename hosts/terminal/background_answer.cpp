#include "hosts/terminal/background_answer.h"

#include <cstdint>

namespace terminal {

namespace {

constexpr std::string_view ANSWER_START = "11;rgb:";

// One channel of one to four hex digits, as a share of its range, by sixteenths: 0 where
// it is under one.
std::optional<bool> dark_channel(std::string_view digits) {
    if (digits.empty() || digits.size() > 4) return std::nullopt;
    std::uint32_t value = 0;
    for (const char c : digits) {
        const int digit = c >= '0' && c <= '9'   ? c - '0'
                          : c >= 'a' && c <= 'f' ? c - 'a' + 10
                          : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                 : -1;
        if (digit < 0) return std::nullopt;
        value = value << 4 | static_cast<std::uint32_t>(digit);
    }
    const std::uint32_t range = (1u << (4 * digits.size())) - 1;
    return value * 16 < range;
}

}  // namespace

std::optional<bool> background_is_black(std::string_view command) {
    if (!command.starts_with(ANSWER_START)) return std::nullopt;
    std::string_view rest = command.substr(ANSWER_START.size());
    bool black = true;
    for (int channel = 0; channel < 3; ++channel) {
        const std::size_t end = channel < 2 ? rest.find('/') : rest.size();
        if (end == std::string_view::npos) return std::nullopt;
        const auto dark = dark_channel(rest.substr(0, end));
        if (!dark) return std::nullopt;
        black = black && *dark;
        rest = channel < 2 ? rest.substr(end + 1) : std::string_view();
    }
    return black;
}

}  // namespace terminal
