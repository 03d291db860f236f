#include "pc/keyboard.h"

#include <gtest/gtest.h>

namespace {

TEST(Keyboard, KeepsOrderAndDropsNewKeysWhenFull) {
    pc::Keyboard keyboard;
    for (int i = 0; i < pc::Keyboard::CAPACITY; ++i)
        EXPECT_TRUE(pc::push_key(keyboard, static_cast<pc::KeyCode>(i + 1)));
    EXPECT_FALSE(pc::push_key(keyboard, 99));
    for (int i = 0; i < pc::Keyboard::CAPACITY; ++i) EXPECT_EQ(pc::pop_key(keyboard), i + 1);
    EXPECT_FALSE(pc::has_key(keyboard));
}

TEST(Keyboard, DiscardEmptiesTheBuffer) {
    pc::Keyboard keyboard;
    pc::push_key(keyboard, 1);
    pc::push_key(keyboard, 2);
    pc::discard_keys(keyboard);
    EXPECT_FALSE(pc::has_key(keyboard));
    pc::push_key(keyboard, 3);
    EXPECT_EQ(pc::pop_key(keyboard), 3);
}

}  // namespace
