// How far behind the terminal is: the game asks it where its cursor is (a device status
// request, answered only after everything written before it has been shown), and while an
// answer is overdue the frames that follow are held back and merged into one, written
// when the answer comes. A pseudo-terminal or an ssh connection hides tens of kilobytes in
// buffers that a write never sees; the answer sees through them all, so a slow line is
// never more than a frame behind. Times in milliseconds on one monotonic clock.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace terminal {

class LinePacing {
   public:
    // `request`: the terminal's status request (terminfo's u7); "" where it has none, and
    // then every frame is written at once, as on a terminal that never answers.
    explicit LinePacing(std::string request);

    // Whether a frame may be written now, or must wait for the terminal to catch up.
    bool may_write(std::int64_t now_ms);

    // A frame of `bytes` is written now: the request to send after it, or "" for none.
    const std::string& request_after(std::size_t bytes, std::int64_t now_ms);

    // The terminal answered: what was written before the request is shown.
    void answered(std::int64_t now_ms);

    // Whether an answer is still to come.
    bool awaiting_answer() const { return asking_ && outstanding_; }

    // When the game gives up waiting for the outstanding answer (and, for a terminal that
    // has never answered, stops asking); -1 when none is awaited.
    std::int64_t give_up_at_ms() const;

   private:
    std::string request_;
    bool asking_;
    bool outstanding_ = false;
    bool ever_answered_ = false;
    // Answers that came at once, in a row: frames may follow a request for a moment
    // unanswered. The game starts as if the line kept up.
    int prompt_answers_;
    std::size_t ask_after_bytes_;  // written without a request, on a line that keeps up
    // Answers given up on, to be let go when they come (they come in order).
    int answers_let_go_ = 0;
    std::int64_t asked_at_ms_ = 0;
    // Written before the outstanding request and not yet known shown: how long its
    // answer may take on the slowest line.
    std::size_t unconfirmed_ = 0;
    std::size_t written_since_request_;
};

}  // namespace terminal
