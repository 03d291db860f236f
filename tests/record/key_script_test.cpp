/*
 * Checks how key script text becomes keys and the marks recorded beside them: delays, shell runs,
 * screen checks, version, edition and start time. Most tests hand a whole text to parse_key_script
 * and compare the KeyScript it returns; two feed a KeyScriptParser in pieces, then call finish and
 * take_result. Two rules run through the cases: a fault empties the result and leaves an error
 * that names its line, and with CutLastLine::leave_out an unfinished last line is dropped whole,
 * along with the complete directives on it.
 */
#include "hosts/record/key_script.h"

#include <gtest/gtest.h>

#include "pc/edition.h"

namespace {

using record::parse_key_script;

TEST(KeyScript, EveryCharacterIsTheKeyThatTypesIt) {
    struct Case {
        const char* text;
        std::vector<pc::KeyCode> keys;
    };
    // A code holds the scan code in its high byte and the character in its low byte: e and E share
    // 0x12 and differ in 0x65 and 0x45. Keys without a character, such as <F1>, have a zero low
    // byte, and the Czech and Greek letters a zero high byte. The characters < and # need the
    // names <lt> and <#>, since bare they open a name and a comment.
    const Case cases[] = {
        {"e", {0x1265}},
        {"E", {0x1245}},
        {"a z 1 0", {0x1E61, 0x2C7A, 0x0231, 0x0B30}},
        {"?!.,/", {0x353F, 0x0221, 0x342E, 0x332C, 0x352F}},
        {"č Ř ů", {0x0087, 0x009E, 0x0096}},  // Czech letters: their Kamenicky codes
        {"α", {0x00E0}},
        {">", {0x343E}},
        {"<Space><Enter><Esc><Tab><Backspace>", {0x3920, 0x1C0D, 0x011B, 0x0F09, 0x0E08}},
        {"<Up><Down><Left><Right>", {0x4800, 0x5000, 0x4B00, 0x4D00}},
        {"<F1><F10>", {0x3B00, 0x4400}},
        {"<Alt-C><Alt-c><Ctrl-C>", {0x2E00, 0x2E00, 0x2E03}},
        {"<lt><#>", {0x333C, 0x0423}},
        {"<0x1234><0xabcd>", {0x1234, 0xABCD}},
        {"  s\tj\r\n v  ", {0x1F73, 0x246A, 0x2F76}},
        {"s # north, and this is a comment: <Nonsense> z\nj", {0x1F73, 0x246A}},
        {"", {}},
    };
    for (const Case& c : cases) {
        const record::KeyScript parsed = parse_key_script(c.text);
        EXPECT_EQ(parsed.error, "") << c.text;
        EXPECT_EQ(parsed.keys, c.keys) << c.text;
    }
}

TEST(KeyScript, AnythingItCannotTypeIsAnErrorThatNamesItAndItsLine) {
    struct Case {
        const char* text;
        const char* error;
    };
    // Names are matched by case, so <space> is unknown although <Space> is a key, and a raw code
    // needs four hex digits. A character that cannot be shown is reported by its code point.
    const Case cases[] = {
        {"s\n<Foo>", "line 2: unknown key name <Foo>"},
        {"<F11>", "line 1: unknown key name <F11>"},
        {"<F0>", "line 1: unknown key name <F0>"},
        {"<Alt-1>", "line 1: unknown key name <Alt-1>"},
        {"<0x123>", "line 1: unknown key name <0x123>"},
        {"<space>", "line 1: unknown key name <space>"},
        {"s <Up", "line 1: a '<' without its '>' (write <lt> for the key '<')"},
        {"€", "line 1: no key types the character €"},
        {"\x01", "line 1: no key types the character U+0001"},
    };
    for (const Case& c : cases) {
        const record::KeyScript parsed = parse_key_script(c.text);
        EXPECT_EQ(parsed.error, c.error) << c.text;
        // Keys read before the fault are dropped too, such as the s in front of the unclosed <Up.
        EXPECT_TRUE(parsed.keys.empty());
    }
}

TEST(KeyScriptParser, AScriptCutAnywhereParsesAsTheWhole) {
    const std::string text = "<Enter> s # sever → <Nonsense>\nčŘů <Alt-X>α\t<0x1234>\r\nE";
    const record::KeyScript whole = record::parse_key_script(text);
    ASSERT_EQ(whole.error, "");
    // The nine are Enter, s, č, Ř, ů, Alt-X, α, 0x1234 and E; the comment up to the line's end
    // gives none.
    ASSERT_EQ(whole.keys.size(), 9u);
    // Both ends are included, so one piece may be empty. Other cuts fall inside a name, between
    // the bytes of a letter, in the comment or between \r and \n, so the parser has to carry its
    // state from one feed to the next.
    for (std::size_t cut = 0; cut <= text.size(); ++cut) {
        record::KeyScriptParser parser;
        EXPECT_TRUE(parser.feed(std::string_view(text).substr(0, cut)));
        EXPECT_TRUE(parser.feed(std::string_view(text).substr(cut)));
        EXPECT_TRUE(parser.finish());
        EXPECT_EQ(parser.take_result().keys, whole.keys) << "cut at byte " << cut;
    }
}

TEST(KeyScriptParser, StopsTakingBytesAtTheFirstFault) {
    record::KeyScriptParser parser;
    EXPECT_TRUE(parser.feed("s j\n"));
    // The explicit length keeps the zero byte in the string; built from the bare literal it would
    // end after the v.
    EXPECT_FALSE(parser.feed(std::string("v\0z", 3)));
    // The s is a valid key, but a fault is final: later bytes are refused and finish fails as
    // well.
    EXPECT_FALSE(parser.feed("s"));
    EXPECT_FALSE(parser.finish());
    const record::KeyScript result = parser.take_result();
    EXPECT_EQ(result.error, "line 2: no key types the character U+0000");
    EXPECT_TRUE(result.keys.empty());
}

TEST(KeyScript, TheShellDirectivesSayHowTheBossKeysInterpreterWentWhereItRan) {
    const record::KeyScript parsed = parse_key_script("a <shell=failed> c\na <shell=1500ms>\n<shell=0ms>");
    ASSERT_EQ(parsed.error, "");
    EXPECT_EQ(parsed.keys.size(), 3u);
    // The first number counts the keys read before the directive: 1 after a, then 3 after a, c, a.
    // Two runs at the same count stay separate and in order.
    EXPECT_EQ(parsed.shells, (std::vector<record::ShellRun>{{1, false, 0}, {3, true, 1500}, {3, true, 0}}));
    for (const char* bad :
         {"<shell=>", "<shell=ms>", "<shell=-5ms>", "<shell=5>", "<shell=Failed>", "<shell=1000000000000ms>"})
        EXPECT_NE(parse_key_script(bad).error.find("<shell=Nms> takes"), std::string::npos) << bad;
}

// A recording ends in half a line when the disk filled or the game was killed as it wrote.
TEST(KeyScript, ALastLineCutShortIsLeftOutWhenAskedAndRefusedOtherwise) {
    // The last whole line's delay waits for a key; a cut delay must not add to it.
    const std::string whole = "# a game\n<time=1000>\n<+5ms> <Space>\n<+7ms>\n";
    for (const char* cut :
         {"<Enter", "<+9", "<+9ms> <Ent", "\xC5" /* a character's first byte */, "<shell=fai", "<+9ms> <shell=12"}) {
        const std::string text = whole + cut;
        const record::KeyScript left_out = parse_key_script(text, record::CutLastLine::leave_out);
        EXPECT_EQ(left_out.error, "") << cut;
        EXPECT_TRUE(left_out.cut_last_line) << cut;
        EXPECT_EQ(left_out.cut_line, 5) << cut;
        EXPECT_EQ(left_out.keys.size(), 1u) << cut;
        // The second delay stands before key 1, which has not come yet. Were the cut line's <+9ms>
        // kept, it would turn that 7 into 16.
        EXPECT_EQ(left_out.delays, (std::vector<record::KeyDelay>{{0, 5}, {1, 7}})) << cut;
        EXPECT_TRUE(left_out.shells.empty()) << cut;
        EXPECT_EQ(left_out.start_time, 1000) << cut;
        EXPECT_NE(parse_key_script(text).error, "") << cut;
    }
    // Only the last line: a fault before it is one, and a whole last line is no cut.
    EXPECT_NE(parse_key_script("<Ent\n<Space>", record::CutLastLine::leave_out).error, "");
    const record::KeyScript no_cut = parse_key_script("<time=5> <Space>", record::CutLastLine::leave_out);
    EXPECT_FALSE(no_cut.cut_last_line);
    EXPECT_EQ(no_cut.keys.size(), 1u);
    // The <time=5> is complete, but it shares the line with the unfinished <Sp and goes with it,
    // while the Space of the line before stays.
    const record::KeyScript time_cut = parse_key_script("<Space>\n<time=5> <Sp", record::CutLastLine::leave_out);
    EXPECT_FALSE(time_cut.start_time.has_value());
    EXPECT_EQ(time_cut.keys.size(), 1u);
}

TEST(KeyScript, AVersionAndTheChecksOfTurnScreensAreReadWhereTheyStand) {
    const record::KeyScript parsed =
        parse_key_script("# made so\n<version=1.2.0-rc1+git~5>\n<time=0>\ns\n<screen=0123ABCD>\nj <screen=ffffffff>\n");
    EXPECT_EQ(parsed.error, "");
    EXPECT_EQ(parsed.version, "1.2.0-rc1+git~5");
    // key_index is the number of keys read before the check: 1 after s, 2 after j. A check may
    // stand on its own line or behind a key, and its hex digits may be of either case.
    const std::vector<record::ScreenCheck> screens = {{.key_index = 1, .hash = 0x0123ABCD, .line = 5},
                                                      {.key_index = 2, .hash = 0xFFFFFFFF, .line = 6}};
    EXPECT_EQ(parsed.screens, screens);
    EXPECT_EQ(parsed.keys.size(), 2u);
}

TEST(KeyScript, AVersionOrACheckThatIsNoneIsAnError) {
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"<screen=0123abc>", "line 1: <screen=H> takes 8 hex digits, not <screen=0123abc>"},
        {"<screen=0123abcde>", "line 1: <screen=H> takes 8 hex digits, not <screen=0123abcde>"},
        {"<screen=0123abcg>", "line 1: <screen=H> takes 8 hex digits, not <screen=0123abcg>"},
        {"<screen=>", "line 1: <screen=H> takes 8 hex digits, not <screen=>"},
        {"<version=>", "line 1: <version=V> takes a program's version, not <version=>"},
        {"<version=1 0>", "line 1: <version=V> takes a program's version, not <version=1 0>"},
        {"<version=1234567890123456789012345>",
         "line 1: <version=V> takes a program's version, not <version=1234567890123456789012345>"},
        {"<version=1>\n<version=1>", "line 2: a second <version=V>"},
    };
    for (const auto& c : cases) {
        const record::KeyScript parsed = parse_key_script(c.text);
        EXPECT_EQ(parsed.error, c.error) << c.text;
        EXPECT_FALSE(parsed.version.has_value()) << c.text;
        EXPECT_TRUE(parsed.screens.empty()) << c.text;
    }
}

TEST(KeyScript, ALanguageNamesTheEditionOnceAndOnlyAKnownOne) {
    EXPECT_EQ(parse_key_script("<version=1.0>\n<language=en>\n<time=0>\nt\n").edition, pc::Edition::english);
    // The directive is accepted between keys too, not just among the opening lines.
    EXPECT_EQ(parse_key_script("s <language=cs> j").edition, pc::Edition::czech);
    EXPECT_EQ(parse_key_script("<time=0>\ns\n").edition, std::nullopt) << "a recording without it is Czech";
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"<language=de>", "line 1: <language=L> takes en or cs, not <language=de>"},
        {"<language=>", "line 1: <language=L> takes en or cs, not <language=>"},
        {"<language=EN>", "line 1: <language=L> takes en or cs, not <language=EN>"},
        {"<language=en>\n<language=en>", "line 2: a second <language=L>"},
        {"<language=en>\ns\n<language=cs>", "line 3: a second <language=L>"},
    };
    for (const auto& c : cases) {
        const record::KeyScript parsed = parse_key_script(c.text);
        EXPECT_EQ(parsed.error, c.error) << c.text;
        EXPECT_FALSE(parsed.edition.has_value()) << c.text;
    }
    // A recording cut in the line that says it is as if it had never said it.
    const record::KeyScript cut = parse_key_script("<time=0>\ns\n<language=en> <Ent", record::CutLastLine::leave_out);
    EXPECT_TRUE(cut.cut_last_line);
    EXPECT_FALSE(cut.edition.has_value());
}

// Everything on the unfinished line is undone, and what earlier lines gave is kept. In the last
// case the half character \xC3 drops the second check, leaving one check and the version.
TEST(KeyScript, ALastLineCutShortTakesBackItsVersionAndItsCheck) {
    const struct {
        const char* text;
        std::size_t screens;
        bool version;
    } cases[] = {
        {"<time=0>\ns\n<screen=01234567> <Ent", 0, false},
        {"<time=0>\ns\n<screen=01234567>\n<version=1.0> <Ent", 1, false},
        {"<version=1.0>\ns <screen=01234567>\n<screen=01234567> \xC3", 1, true},
    };
    for (const auto& c : cases) {
        const record::KeyScript parsed = parse_key_script(c.text, record::CutLastLine::leave_out);
        EXPECT_EQ(parsed.error, "") << c.text;
        EXPECT_TRUE(parsed.cut_last_line) << c.text;
        EXPECT_EQ(parsed.screens.size(), c.screens) << c.text;
        EXPECT_EQ(parsed.version.has_value(), c.version) << c.text;
    }
}

TEST(KeyScript, TheLastTwoKeysLinesAreKnownForAQuitToBeCutAt) {
    const struct {
        const char* text;
        std::size_t older_start;
        bool older_first;
        std::size_t newer_start;
        bool newer_first;
    } cases[] = {
        {"<time=0>\n<+5ms> s\n<+5ms> k\n<+5ms> a\n", 18, true, 27, true},
        {"<time=0>\ns k\n<+5ms> a\n", 9, false, 13, true},
        {"<time=0>\ns\n<+5ms> k a\n", 11, true, 11, false},
        {"<time=0>\ns\n<screen=01234567>\n# k\n<+5ms> k\n<+5ms> <Enter>", 33, true, 42, true},
    };
    for (const auto& c : cases) {
        const record::KeyScript parsed = parse_key_script(c.text);
        EXPECT_EQ(parsed.error, "") << c.text;
        EXPECT_EQ(parsed.last_key_lines[0].start, c.older_start) << c.text;
        EXPECT_EQ(parsed.last_key_lines[0].first_of_line, c.older_first) << c.text;
        EXPECT_EQ(parsed.last_key_lines[1].start, c.newer_start) << c.text;
        EXPECT_EQ(parsed.last_key_lines[1].first_of_line, c.newer_first) << c.text;
    }
}

}  // namespace
