/*
 * Reads a key script chunk by chunk and feeds each chunk to the parser, holding the total length
 * to a limit. Trouble with reading returns early through cannot_read, while a fault in the script
 * only leaves the loop and comes back in the parser's result. A file opened here is closed on each
 * way out after that; standard input is left open.
 */
#include "hosts/record/script_input.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "hosts/start/quoting.h"

namespace record {

namespace {

constexpr std::size_t CHUNK_BYTES = 64 * 1024;

std::string size_text(std::size_t bytes) {
    // A whole number of 1 << 20 bytes is told in MB: 67108864 gives "64 MB", 1000000 gives
    // "1000000 bytes".
    if (bytes % (std::size_t{1} << 20) == 0) return std::to_string(bytes >> 20) + " MB";
    return std::to_string(bytes) + " bytes";
}

}  // namespace

ScriptRead read_key_script_file(const std::string& path, std::size_t max_bytes) {
    ScriptRead out;
    const bool from_stdin = path == "-";
    const std::string shown = from_stdin ? std::string("standard input") : start::quote_file_name(path);
    auto cannot_read = [&](const std::string& reason) {
        out.read_error = "cannot read " + shown + ": " + reason;
        return out;
    };

    const int fd = from_stdin ? STDIN_FILENO : open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return cannot_read(std::strerror(errno));
    auto done = [&] {
        if (!from_stdin) close(fd);
    };

    KeyScriptParser parser;
    std::size_t total = 0;
    std::string chunk(CHUNK_BYTES, '\0');
    for (;;) {
        const ssize_t got = read(fd, chunk.data(), chunk.size());
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            // Saved before done(), because close may change errno.
            const int reason = errno;
            done();
            return cannot_read(std::strerror(reason));
        }
        if (got == 0) break;
        total += static_cast<std::size_t>(got);
        // Tested before the chunk is parsed: exactly max_bytes still passes, one byte more is
        // refused.
        if (total > max_bytes) {
            done();
            return cannot_read("a key script is at most " + size_text(max_bytes));
        }
        // A fault ends the reading: whatever follows cannot mend it.
        if (!parser.feed(std::string_view(chunk.data(), static_cast<std::size_t>(got)))) break;
    }
    done();
    parser.finish(CutLastLine::leave_out);
    out.script = parser.take_result();
    if (out.script.cut_last_line)
        out.warning =
            shown + " ends inside line " + std::to_string(out.script.cut_line) + ", cut short; it is left out";
    return out;
}

}  // namespace record
