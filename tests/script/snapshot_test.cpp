#include "hosts/script/snapshot.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A screen with quotes and backslashes in it, scrolled so that its rows are stored out of
// order: the snapshots read it from the top, escape what JSON needs and nothing else.
TEST(Snapshot, JsonEscapesQuotesAndBackslashesAndTheBufferMatchesTheString) {
    pc::TextScreen screen;
    for (const char c : std::string("say \"a\\b\"")) pc::write_character(screen, static_cast<std::uint8_t>(c));
    for (int i = 0; i < 30; ++i) pc::scroll_up(screen, 7, 0);
    pc::move_cursor(screen, 1, 1);
    for (const char c : std::string("top \"x\"  ")) pc::write_character(screen, static_cast<std::uint8_t>(c));
    const script::Snapshot snapshot{3, 450, screen};

    const std::string json = script::json_snapshot(snapshot);
    EXPECT_EQ(json.rfind("{\"keys\":3,\"ms\":450,\"mode\":3,\"cols\":80,\"cursor\":[10,1],\"cursor_visible\":true,"
                         "\"font\":\"builtin\",\"text\":[\"top \\\"x\\\" ",
                         0),
              0u)
        << json.substr(0, 160);
    EXPECT_EQ(json.find("say"), std::string::npos) << "scrolled away";
    const std::string text = script::text_snapshot(snapshot);
    EXPECT_EQ(text.substr(0, text.find('\n', text.find('\n') + 1) + 1),
              "@ keys=3 ms=450 mode=3 cursor=10,1 cursor_visible=1\ntop \"x\"\n");

    script::SnapshotText buffer;
    script::write_json_snapshot(snapshot, buffer);
    EXPECT_EQ(buffer.view(), json);
    script::write_text_snapshot(snapshot, buffer);
    EXPECT_EQ(buffer.view(), text);
}

}  // namespace
