/*
 * Joins the lines ScreenNews finds new into one buffer, reused by the next call.
 */
#include "hosts/terminal/plain_lines.h"

namespace terminal {

const std::string& PlainLines::new_lines(const pc::TextScreen& screen, std::uint64_t keys_read) {
    out_.clear();
    for (const std::string& line : news_.look(screen, keys_read)) (out_ += line) += '\n';
    return out_;
}

}  // namespace terminal
