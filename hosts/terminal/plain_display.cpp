/*
 * Plays the game without drawing a screen: new text goes out as lines when the screen stands
 * still, and keys come in as bytes. The constructor sets the terminal to give keys one at a time;
 * giving it away restores the original modes, and taking it back sets them again. Bytes read
 * gather in pending_, from which next_input decodes one input a call, reading more only when
 * nothing is pending or an arrow key's sequence may be unfinished. From curses come just the KEY_
 * codes.
 */
#include "hosts/terminal/plain_display.h"

#include <curses.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>

#include "pc/machine.h"

namespace terminal {

namespace {

// After an Esc, how long the rest of an arrow key's sequence may take to arrive.
constexpr int ESCAPE_DELAY_MS = 25;

// A write may take only part of the bytes, so it goes on from where the last one stopped.
void write_all(int fd, const std::string& bytes) {
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        const ssize_t written = write(fd, bytes.data() + sent, bytes.size() - sent);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return;
        sent += static_cast<std::size_t>(written);
    }
}

int arrow(char final) {
    switch (final) {
        case 'A': return KEY_UP;
        case 'B': return KEY_DOWN;
        case 'C': return KEY_RIGHT;
        case 'D': return KEY_LEFT;
        default: return 0;
    }
}

}  // namespace

std::optional<TerminalInput> decode_typed(std::string& bytes) {
    if (bytes.empty()) return std::nullopt;
    const auto lead = static_cast<unsigned char>(bytes[0]);
    // Needs all three bytes; with fewer, the Esc is decoded below as a character of its own.
    if (lead == 0x1B && bytes.size() >= 3 && (bytes[1] == '[' || bytes[1] == 'O')) {
        if (const int key = arrow(bytes[2])) {
            bytes.erase(0, 3);
            return TerminalInput{.function_key = true, .code = static_cast<std::uint32_t>(key)};
        }
    }
    // A stray continuation byte (0x80 to 0xBF) counts as one character, so it cannot block what
    // follows.
    const int length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    if (static_cast<int>(bytes.size()) < length) return std::nullopt;
    // For C3 A9 the length is 2: C3 & 1F gives 3, then 3 << 6 | 29 gives E9, an e with an acute
    // accent.
    std::uint32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) code = code << 6 | (static_cast<unsigned char>(bytes[i]) & 0x3F);
    bytes.erase(0, static_cast<std::size_t>(length));
    return TerminalInput{.function_key = false, .code = code};
}

PlainDisplay::PlainDisplay(int input_fd, int output_fd, const termios& original)
    : input_fd_(input_fd), output_fd_(output_fd), original_(original), input_is_terminal_(isatty(input_fd) != 0) {
    take_modes();
}

// Keys one at a time without echo; Ctrl-C and Ctrl-Z still signals; Ctrl-S and Ctrl-Q keys.
void PlainDisplay::take_modes() {
    if (!input_is_terminal_) return;
    termios modes = original_;
    modes.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
    // Without ICRNL, Enter arrives as carriage return (13), not as line feed.
    modes.c_iflag &= ~static_cast<tcflag_t>(IXON | ICRNL);
    modes.c_cc[VMIN] = 1;
    modes.c_cc[VTIME] = 0;
    tcsetattr(input_fd_, TCSADRAIN, &modes);
}

void PlainDisplay::screen_still(const pc::TextScreen& screen) {
    write_all(output_fd_, lines_.new_lines(screen, pc::machine().keys_read));
}

void PlainDisplay::give_terminal_away() {
    if (input_is_terminal_) tcsetattr(input_fd_, TCSADRAIN, &original_);
}

void PlainDisplay::take_terminal_back(const pc::TextScreen*) { take_modes(); }

std::optional<TerminalInput> PlainDisplay::next_input() {
    for (;;) {
        const bool escape_begun = !pending_.empty() && pending_[0] == 0x1B && pending_.size() < 3;
        if (!pending_.empty() && !escape_begun) return decode_typed(pending_);
        pollfd watched{.fd = input_fd_, .events = POLLIN, .revents = 0};
        // Waits only after an Esc; otherwise the poll returns at once and the game goes on.
        if (poll(&watched, 1, escape_begun ? ESCAPE_DELAY_MS : 0) <= 0 || (watched.revents & (POLLIN | POLLHUP)) == 0) {
            // A lone Esc, or a character cut short: what there is, as it is.
            if (pending_.empty()) return std::nullopt;
            // After Esc [ and silence, the Esc is returned now and the [ by the next call.
            if (const auto input = decode_typed(pending_)) return input;
            pending_.clear();
            return std::nullopt;
        }
        char bytes[256];
        const ssize_t got = read(input_fd_, bytes, sizeof bytes);
        if (got < 0 && errno == EINTR) continue;
        // The end of a pipe or a file; a terminal that went away says so by its poll.
        if (got == 0 || (got < 0 && errno != EAGAIN)) input_ended_ = !input_is_terminal_;
        if (got <= 0) return pending_.empty() ? std::nullopt : decode_typed(pending_);
        pending_.append(bytes, static_cast<std::size_t>(got));
    }
}

}  // namespace terminal
