#include "hosts/terminal/line_pacing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using terminal::LinePacing;

const std::string REQUEST = "\033[6n";

// A frame written at `now` if the pacing lets it: the request sent after it, or "held".
std::string write_frame(LinePacing& pacing, std::size_t bytes, std::int64_t now) {
    if (!pacing.may_write(now)) return "held";
    return pacing.request_after(bytes, now);
}

TEST(LinePacing, ALineThatKeepsUpGetsEveryFrameAndARequestOnlyNowAndThen) {
    LinePacing pacing(REQUEST);
    EXPECT_EQ(write_frame(pacing, 50, 0), REQUEST);  // the first frame asks
    // Unanswered for a moment: the next frames go out all the same, without asking again.
    EXPECT_EQ(write_frame(pacing, 50, 2), "");
    EXPECT_EQ(write_frame(pacing, 50, 4), "");
    pacing.answered(5);
    // Answered at once: no request again until some bytes have gone, more each time.
    std::int64_t now = 6;
    std::vector<int> frames_between;
    for (int request = 0; request < 8; ++request) {
        int frames = 1;
        while (write_frame(pacing, 50, now++) != REQUEST) ++frames;
        frames_between.push_back(frames);
        pacing.answered(now++);
    }
    // 512 bytes (the first 100 already written), then twice as many each time, up to 4096.
    EXPECT_EQ(frames_between, (std::vector<int>{9, 21, 41, 82, 82, 82, 82, 82}));
    // A late answer: asked after every frame again.
    EXPECT_EQ(write_frame(pacing, 50, now + 100), "");
    while (write_frame(pacing, 50, ++now) != REQUEST) {
    }
    pacing.answered(now + 50);
    EXPECT_EQ(write_frame(pacing, 50, now + 51), REQUEST);
}

TEST(LinePacing, WhileAnAnswerIsOverdueFramesWaitForIt) {
    LinePacing pacing(REQUEST);
    EXPECT_EQ(write_frame(pacing, 500, 0), REQUEST);
    EXPECT_EQ(write_frame(pacing, 50, 100), "held");
    EXPECT_GT(pacing.give_up_at_ms(), 100);
    pacing.answered(520);
    // A slow answer: from now on a request after every frame, and nothing more until it
    // is answered, however short the wait.
    EXPECT_EQ(write_frame(pacing, 30, 521), REQUEST);
    EXPECT_EQ(write_frame(pacing, 30, 522), "held");
    pacing.answered(560);
    EXPECT_EQ(write_frame(pacing, 4, 561), REQUEST);
    // Two answers in a row that come at once: the line keeps up again.
    pacing.answered(563);
    EXPECT_EQ(write_frame(pacing, 4, 564), REQUEST);
    pacing.answered(566);
    EXPECT_EQ(write_frame(pacing, 4, 567), "");
}

TEST(LinePacing, ATerminalThatNeverAnswersIsDrawnAsIfItKeptUp) {
    LinePacing pacing(REQUEST);
    EXPECT_EQ(write_frame(pacing, 100, 0), REQUEST);
    const std::int64_t give_up = pacing.give_up_at_ms();
    // Long enough for the bytes on the slowest line, and not many seconds more.
    EXPECT_GE(give_up, 100 * 1000 / 120);
    EXPECT_LE(give_up, 3000);
    EXPECT_EQ(write_frame(pacing, 10, give_up - 1), "held");
    EXPECT_EQ(write_frame(pacing, 10, give_up), "");
    for (int frame = 1; frame <= 5; ++frame) EXPECT_EQ(write_frame(pacing, 500, give_up + frame * 1000), "");
    EXPECT_FALSE(pacing.awaiting_answer());
    // A terminal without a status request is never asked.
    LinePacing mute("");
    EXPECT_EQ(write_frame(mute, 100, 0), "");
    EXPECT_EQ(mute.give_up_at_ms(), -1);
}

TEST(LinePacing, AnAnswerGivenUpOnIsLetGoWhenItComesLate) {
    LinePacing pacing(REQUEST);
    EXPECT_EQ(write_frame(pacing, 10, 0), REQUEST);
    pacing.answered(50);  // it answers: a terminal that does
    EXPECT_EQ(write_frame(pacing, 10, 60), REQUEST);
    const std::int64_t give_up = pacing.give_up_at_ms();
    EXPECT_EQ(write_frame(pacing, 10, give_up), REQUEST);  // given up on, and asked again
    pacing.answered(give_up + 10);                         // the first one's answer, let go
    EXPECT_TRUE(pacing.awaiting_answer());
    EXPECT_EQ(write_frame(pacing, 10, give_up + 100), "held");
    pacing.answered(give_up + 200);
    EXPECT_FALSE(pacing.awaiting_answer());
}

}  // namespace
