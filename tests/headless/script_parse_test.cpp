/*
 * Checks Script::parse, which turns script text into a list of commands or a list of errors,
 * without a game running. Errors carry the line they were found on, and parsing goes on after a
 * bad line so that later ones are reported too. Besides the form of a line, the parser follows
 * whether the pointer is down, so a drag or release out of place is caught before anything runs.
 * It also refuses numbers too large for what they count.
 */
#include <gtest/gtest.h>

#include "platform/headless/Script.h"

using fc::Script;
using Op = fc::ScriptCommand::Op;
using What = fc::ScriptCommand::What;

namespace {

struct BadCase {
    const char* script;
    // Counted from 1, with comment and blank lines included.
    int line;
    const char* message;  // a fragment of what is reported
};

void PrintTo(const BadCase& c, std::ostream* os) { *os << testing::PrintToString(c.script); }

class BadScript : public testing::TestWithParam<BadCase> {};

TEST_P(BadScript, ReportsTheLineAndWhatIsWrong) {
    const BadCase& c = GetParam();
    Script s = Script::parse(c.script);
    // Must hold before errors[0] is read; a script that parsed well has no errors to index.
    ASSERT_FALSE(s.ok()) << c.script;
    EXPECT_EQ(s.errors[0].line, c.line) << c.script;
    EXPECT_NE(s.errors[0].message.find(c.message), std::string::npos) << s.errors[0].message;
}

// Some rows turn on what came before. A tap lets go by itself, so a release after it has nothing
// to release, and a press still held blocks both another press and a tap. In the row for seat1 the
// # starts a comment, which leaves no expected tag. With 60 steps a second, a wait of 35791395 s
// would be 2147483700 steps and does not fit an int; frames 2147483648 is one past the same limit.
INSTANTIATE_TEST_SUITE_P(
    Lines, BadScript,
    testing::Values(
        BadCase{"wait\n", 1, "wait needs SECONDS"}, BadCase{"frames 2\nwait -1\n", 2, ">= 0"},
        BadCase{"wait soon", 1, "number of seconds"}, BadCase{"frames 1.5", 1, "whole number"},
        BadCase{"frames 2 3", 1, "unexpected text"}, BadCase{"tap", 1, "needs an object PATH"},
        BadCase{"# nothing yet\n\ndrag tray/plate", 3, "press first"},
        BadCase{"tap a\nrelease", 2, "release without a press"}, BadCase{"press a\npress b", 2, "release first"},
        BadCase{"press a\ntap b", 2, "release first"}, BadCase{"key enter", 1, "unknown key"},
        BadCase{"jump 3", 1, "unknown command \"jump\""},
        BadCase{"print colour x", 1, "label, pref, tag, active, scene"}, BadCase{"print label", 1, "object PATH"},
        BadCase{"print scene now", 1, "unexpected text"}, BadCase{"expect active hud/hint maybe", 1, "true|false"},
        BadCase{"expect scene", 1, "expected scene"}, BadCase{"expect tag seat1   # empty", 1, "expected tag"},
        BadCase{"expect pref Total_Cash", 1, "KEY VALUE"}, BadCase{"tap \"Main Camera/btn", 1, "missing closing"},
        BadCase{"expect label a \"x\" y", 1, "after a closing"},
        // Numbers that do not fit what they count.
        BadCase{"frames 1\nwait 35791395", 2, "too long"}, BadCase{"wait 1e300", 1, "too long"},
        BadCase{"frames 2147483648", 1, "whole number"}, BadCase{"expect pref Total_Cash 1e39", 1, "out of range"}));

// 35791394 s at 60 steps a second is 2147483640 steps, 7 below the largest int. One second more is
// the first refused wait in the table above.
TEST(ScriptParse, TheLongestWaitThatFitsIsKept) {
    Script s = Script::parse("wait 35791394\n");
    ASSERT_TRUE(s.ok()) << s.errors[0].message;
    EXPECT_EQ(s.commands[0].seconds, 35791394.0);
}

TEST(ScriptParse, ReportsEveryBadLineNotJustTheFirst) {
    Script s = Script::parse("frames 1\njump\nframes x\nwait 1\n");
    ASSERT_EQ(s.errors.size(), 2u);
    EXPECT_EQ(s.errors[0].line, 2);
    EXPECT_EQ(s.errors[1].line, 3);
}

TEST(ScriptParse, ReadsEveryCommandWithItsLine) {
    Script s = Script::parse(
        "# a session\n"
        "  wait 0.5   # half a second\n"
        "frames 3\n"
        "tap \"Main Camera/play button\"\n"
        "press counter\n"
        "drag tray/plate\n"
        "release\n"
        "key escape\n"
        "print pref Total_Cash\n"
        "print scene\n"
        "expect label hud/score   Score 120  \n"
        "expect label hud/score \"  #1 spaced \"\n"
        "expect label hud/empty\n"
        "expect tag seat1 customer Done # the state after paying\n"
        "expect pref Total_Cash 999\n"
        "expect pref name \"Ann\"\n"
        "expect active hud/hint false\n"
        "expect scene mode1_new\n");
    ASSERT_TRUE(s.ok()) << s.errors[0].line << ": " << s.errors[0].message;
    const auto& c = s.commands;
    // The script has 18 lines and the first is only a comment, so 17 commands remain and c[i]
    // comes from line i + 2.
    ASSERT_EQ(c.size(), 17u);

    EXPECT_EQ(c[0].op, Op::Wait);
    EXPECT_EQ(c[0].line, 2);
    EXPECT_DOUBLE_EQ(c[0].seconds, 0.5);
    EXPECT_EQ(c[1].op, Op::Frames);
    EXPECT_EQ(c[1].count, 3);
    EXPECT_EQ(c[2].op, Op::Tap);
    // The quotes let a path contain a space and are not part of the subject.
    EXPECT_EQ(c[2].subject, "Main Camera/play button");
    EXPECT_EQ(c[3].op, Op::Press);
    EXPECT_EQ(c[4].op, Op::Drag);
    EXPECT_EQ(c[4].subject, "tray/plate");
    EXPECT_EQ(c[5].op, Op::Release);
    EXPECT_EQ(c[6].op, Op::Key);
    EXPECT_EQ(c[6].subject, "escape");
    EXPECT_EQ(c[7].op, Op::Print);
    EXPECT_EQ(c[7].what, What::Pref);
    EXPECT_EQ(c[7].subject, "Total_Cash");
    // A scene command takes no path, since there is only the current scene to ask about.
    EXPECT_EQ(c[8].what, What::Scene);

    EXPECT_EQ(c[9].op, Op::Expect);
    EXPECT_EQ(c[9].what, What::Label);
    EXPECT_EQ(c[9].subject, "hud/score");
    EXPECT_EQ(c[9].expected, "Score 120");  // the rest of the line, trimmed
    // Inside quotes the outer spaces are kept and # does not start a comment.
    EXPECT_EQ(c[10].expected, "  #1 spaced ");
    // A label with nothing after its path is expected to be empty. A tag in the same form is an
    // error instead.
    EXPECT_EQ(c[11].expected, "");
    EXPECT_EQ(c[12].what, What::Tag);
    // The text after # is dropped along with the space before it, while the space inside the tag
    // stays.
    EXPECT_EQ(c[12].expected, "customer Done");
    EXPECT_EQ(c[13].expected, "999");
    EXPECT_EQ(c[14].expected, "\"Ann\"");  // quotes kept: the pref must be a string
    EXPECT_EQ(c[15].what, What::Active);
    EXPECT_EQ(c[15].expected, "false");
    EXPECT_EQ(c[16].what, What::Scene);
    EXPECT_EQ(c[16].expected, "mode1_new");
    EXPECT_EQ(c[16].line, 18);
}

// Taps may follow one another, one press allows several drags, and a release makes the next press
// legal again.
TEST(ScriptParse, PointerStateFollowsTapsAndReleases) {
    EXPECT_TRUE(Script::parse("tap a\ntap b\npress a\ndrag b\ndrag c\nrelease\npress c\nrelease\n").ok());
}

}  // namespace
