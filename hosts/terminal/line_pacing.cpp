#include "hosts/terminal/line_pacing.h"

#include <algorithm>
#include <utility>

namespace terminal {

namespace {

// An answer within this of its request comes from a line that keeps up: a terminal on the
// same machine answers in well under a millisecond, and a line of 9600 baud takes this
// long for the request alone and a few bytes before it.
constexpr std::int64_t PROMPT_ANSWER_MS = 10;
// Answers that prompt, one after the other, before frames go out again without waiting:
// one prompt answer on a slow line may only mean that its frame was tiny.
constexpr int PROMPT_ANSWERS_TO_KEEP_UP = 2;
// On a line that keeps up, a request goes after this many bytes at first, and after twice
// as many each time it is answered at once, up to the most: few enough that they add little
// to the bytes and their answers' reading (ncurses reads them a byte a call) little to the
// system calls, often enough that a line which falls behind is soon noticed. An answer
// that is late starts again from the fewest, and a request after every frame.
constexpr std::size_t ASK_AFTER_BYTES = 256;
constexpr std::size_t ASK_AFTER_BYTES_MOST = 4096;
// How long an answer may take before the game stops waiting for it: the bytes before the
// request on the slowest line the game is played on (1200 baud), and a margin for a busy
// or distant terminal. A terminal that has never answered gets a short one: it is likely
// to be one that never will, and its frames wait meanwhile.
constexpr std::size_t SLOWEST_LINE_BYTES_PER_SECOND = 120;
constexpr std::int64_t FIRST_ANSWER_MARGIN_MS = 1000;
constexpr std::int64_t ANSWER_MARGIN_MS = 5000;

}  // namespace

LinePacing::LinePacing(std::string request)
    : request_(std::move(request)),
      asking_(!request_.empty()),
      prompt_answers_(PROMPT_ANSWERS_TO_KEEP_UP),
      ask_after_bytes_(ASK_AFTER_BYTES),
      written_since_request_(ASK_AFTER_BYTES) {}  // the first frame asks

std::int64_t LinePacing::give_up_at_ms() const {
    if (!awaiting_answer()) return -1;
    const auto line_ms = static_cast<std::int64_t>(unconfirmed_ * 1000 / SLOWEST_LINE_BYTES_PER_SECOND);
    return asked_at_ms_ + (ever_answered_ ? ANSWER_MARGIN_MS : FIRST_ANSWER_MARGIN_MS) + line_ms;
}

bool LinePacing::may_write(std::int64_t now_ms) {
    if (!awaiting_answer()) return true;
    if (now_ms >= give_up_at_ms()) {
        // A terminal that never answered is taken not to: frames go out as they come. One
        // that answered before is late this once; its answer, when it comes, is let go.
        if (!ever_answered_) {
            asking_ = false;
            return true;
        }
        outstanding_ = false;
        ++answers_let_go_;
        prompt_answers_ = 0;
        ask_after_bytes_ = ASK_AFTER_BYTES;
        return true;
    }
    return prompt_answers_ >= PROMPT_ANSWERS_TO_KEEP_UP && now_ms - asked_at_ms_ < PROMPT_ANSWER_MS;
}

const std::string& LinePacing::request_after(std::size_t bytes, std::int64_t now_ms) {
    static const std::string none;
    unconfirmed_ += bytes;
    written_since_request_ += bytes;
    if (!asking_ || outstanding_) return none;
    if (prompt_answers_ >= PROMPT_ANSWERS_TO_KEEP_UP && written_since_request_ < ask_after_bytes_) return none;
    outstanding_ = true;
    asked_at_ms_ = now_ms;
    unconfirmed_ += request_.size();
    written_since_request_ = 0;
    return request_;
}

void LinePacing::answered(std::int64_t now_ms) {
    if (answers_let_go_ > 0) {
        --answers_let_go_;
        return;
    }
    if (!awaiting_answer()) return;
    outstanding_ = false;
    ever_answered_ = true;
    if (now_ms - asked_at_ms_ <= PROMPT_ANSWER_MS) {
        ++prompt_answers_;
        if (prompt_answers_ > PROMPT_ANSWERS_TO_KEEP_UP)
            ask_after_bytes_ = std::min(2 * ask_after_bytes_, ASK_AFTER_BYTES_MOST);
    } else {
        prompt_answers_ = 0;
        ask_after_bytes_ = ASK_AFTER_BYTES;
    }
    unconfirmed_ = written_since_request_;
}

}  // namespace terminal
