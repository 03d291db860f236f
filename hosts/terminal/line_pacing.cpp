#include "hosts/terminal/line_pacing.h"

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
// On a line that keeps up, a request goes after this many bytes or this long (and only
// after a frame): so few that they add a few per cent to the bytes, and often enough that
// a line which falls behind is noticed within a fraction of a second.
constexpr std::size_t ASK_AFTER_BYTES = 128;
constexpr std::int64_t ASK_AFTER_MS = 100;
// How long an answer may take before the game stops waiting for it: the bytes before the
// request on the slowest line the game is played on (1200 baud), and a margin for a busy
// or distant terminal. A terminal that has never answered gets a short one: it is likely
// to be one that never will, and its frames wait meanwhile.
constexpr std::size_t SLOWEST_LINE_BYTES_PER_SECOND = 120;
constexpr std::int64_t FIRST_ANSWER_MARGIN_MS = 1000;
constexpr std::int64_t ANSWER_MARGIN_MS = 5000;

}  // namespace

LinePacing::LinePacing(std::string request)
    : request_(std::move(request)), asking_(!request_.empty()), prompt_answers_(PROMPT_ANSWERS_TO_KEEP_UP) {}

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
        return true;
    }
    return prompt_answers_ >= PROMPT_ANSWERS_TO_KEEP_UP && now_ms - asked_at_ms_ < PROMPT_ANSWER_MS;
}

const std::string& LinePacing::request_after(std::size_t bytes, std::int64_t now_ms) {
    static const std::string none;
    unconfirmed_ += bytes;
    written_since_request_ += bytes;
    if (!asking_ || outstanding_) return none;
    if (prompt_answers_ >= PROMPT_ANSWERS_TO_KEEP_UP && written_since_request_ < ASK_AFTER_BYTES &&
        now_ms - asked_at_ms_ < ASK_AFTER_MS)
        return none;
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
    if (now_ms - asked_at_ms_ <= PROMPT_ANSWER_MS)
        ++prompt_answers_;
    else
        prompt_answers_ = 0;
    unconfirmed_ = written_since_request_;
}

}  // namespace terminal
