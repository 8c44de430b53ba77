/*
 * Checks how command-line words become run options and how statics are set by name from text.
 * parseArgs returns either options or an error text, and ok() must be looked at before the options
 * are used. The command line and StaticRegistry meet in --static: parsing checks the name and the
 * value's type, while setFromText does the assignment. TouchProbe's statics are shared by the
 * whole process, so the registry test resets them both before and after its work.
 */
#include <gtest/gtest.h>

#include "TouchProbe.h"
#include "platform/headless/RunOptions.h"
#include "platform/headless/StaticRegistry.h"

namespace {

TEST(RunOptions, DefaultsAreAWindowOnTheStartSceneWithTheUsersFolder) {
    auto r = fc::parseArgs(std::vector<std::string>{});
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_FALSE(r.options.headless);
    EXPECT_TRUE(r.options.scene.empty());
    // An absent folder is kept apart from an empty path, so the code that starts the run can tell
    // that none was given.
    EXPECT_FALSE(r.options.dataDir.has_value());
    EXPECT_EQ(r.options.seed, 1u);
    EXPECT_FALSE(r.options.script.has_value());
    EXPECT_EQ(fc::resolvedAssetsDir(r.options), FC_ASSETS_DIR);
}

TEST(RunOptions, ReadsEveryOption) {
    auto r = fc::parseArgs({"--headless",
                            "--scene",
                            "home",
                            "--data-dir",
                            "/tmp/x",
                            "--seed",
                            "42",
                            "--pref",
                            "Total_Cash=999",
                            "--pref",
                            "name=\"Ann Lee\"",
                            "--pref",
                            "debt=-3",
                            "--static",
                            "TouchProbe.level=12",
                            "--script",
                            "-",
                            "--trace",
                            "--until-quit",
                            "--assets",
                            "/a"});
    ASSERT_TRUE(r.ok()) << r.error;
    const auto& o = r.options;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.scene, "home");
    EXPECT_EQ(o.dataDir, "/tmp/x");
    EXPECT_EQ(o.seed, 42u);
    // Stops the test here if the count is wrong, since the lines below index the list. Repeated
    // --pref options add up in the order given.
    ASSERT_EQ(o.prefs.size(), 3u);
    EXPECT_EQ(o.prefs[0].key, "Total_Cash");
    // The type comes from how the value is written: a bare whole number is an int, quoted text is
    // a string without its quotes. std::get throws if the other type is held, so these lines check
    // the type too.
    EXPECT_EQ(std::get<int>(o.prefs[0].value), 999);
    EXPECT_EQ(std::get<std::string>(o.prefs[1].value), "Ann Lee");
    EXPECT_EQ(std::get<int>(o.prefs[2].value), -3);
    ASSERT_EQ(o.statics.size(), 1u);
    EXPECT_EQ(o.statics[0].name, "TouchProbe.level");
    // Kept as text, unlike a pref, and turned into the field's type only when it is applied.
    EXPECT_EQ(o.statics[0].value, "12");
    EXPECT_EQ(o.script, "-");
    EXPECT_TRUE(o.trace);
    EXPECT_TRUE(o.untilQuit);
    EXPECT_EQ(fc::resolvedAssetsDir(o), "/a");
    // Parsing checks a static's value but leaves the static alone until the run starts.
    EXPECT_EQ(TouchProbe::level, 3);
}

struct BadArgs {
    std::vector<std::string> args;
    const char* message;
};

void PrintTo(const BadArgs& a, std::ostream* os) { *os << testing::PrintToString(a.args); }

class BadOption : public testing::TestWithParam<BadArgs> {};

// The message is matched by a fragment, so wording around it can change without breaking the
// table.
TEST_P(BadOption, IsRefusedWithAReason) {
    auto r = fc::parseArgs(GetParam().args);
    ASSERT_FALSE(r.ok());
    EXPECT_NE(r.error.find(GetParam().message), std::string::npos) << r.error;
}

// Several rows sit on a limit. 2147483648 is one more than the largest int, and 1e39 is past the
// largest float, about 3.4e38. A seed may not be negative, and =5 has a value but no key. The lone
// --scene is the last word, so nothing is left to be its value. A script is refused unless
// --headless is given as well.
INSTANTIATE_TEST_SUITE_P(
    Table, BadOption,
    testing::Values(BadArgs{{"--headless", "--scene"}, "--scene needs a value"},
                    BadArgs{{"--seed", "soon"}, "--seed wants"}, BadArgs{{"--seed", "-1"}, "--seed wants"},
                    BadArgs{{"--pref", "Total_Cash"}, "KEY=VALUE"}, BadArgs{{"--pref", "=5"}, "KEY=VALUE"},
                    BadArgs{{"--pref", "name=Ann"}, "double quotes"}, BadArgs{{"--pref", "cash=1.5"}, "not an int"},
                    BadArgs{{"--static", "nosuch.field=1"}, "unknown static nosuch.field"},
                    BadArgs{{"--static", "TouchProbe.level"}, "CLASS.FIELD=VALUE"},
                    BadArgs{{"--static", "TouchProbe.level=twelve"}, "is an int"},
                    BadArgs{{"--static", "TouchProbe.flag=maybe"}, "is a bool"},
                    BadArgs{{"--static", "TouchProbe.speed=fast"}, "is a float"},
                    BadArgs{{"--static", "TouchProbe.speed=1e39"}, "is a float"},
                    BadArgs{{"--static", "TouchProbe.level=2147483648"}, "is an int"},
                    BadArgs{{"--script", "s.txt"}, "needs --headless"},
                    BadArgs{{"--headless", "--fast"}, "unknown option --fast"}));

TEST(StaticRegistry, SetsAndReadsEachKindByName) {
    // Other tests in the process may have changed these statics, so start from known values.
    fc::StaticRegistry::resetAll();
    // An empty return means the value was set; otherwise the text says why not.
    EXPECT_EQ(fc::StaticRegistry::setFromText("TouchProbe.level", "12"), "");
    EXPECT_EQ(fc::StaticRegistry::setFromText("TouchProbe.flag", "true"), "");
    EXPECT_EQ(fc::StaticRegistry::setFromText("TouchProbe.speed", "0.25"), "");
    // A string value is written in quotes, as for --pref, and stored without them.
    EXPECT_EQ(fc::StaticRegistry::setFromText("TouchProbe.greeting", "\"good day\""), "");
    EXPECT_EQ(TouchProbe::level, 12);
    EXPECT_TRUE(TouchProbe::flag);
    EXPECT_FLOAT_EQ(TouchProbe::speed, 0.25f);
    EXPECT_EQ(TouchProbe::greeting, "good day");
    EXPECT_EQ(fc::StaticRegistry::text("TouchProbe.flag"), "true");
    // 0.25 is exact in binary, so it reads back as the same text.
    EXPECT_EQ(fc::StaticRegistry::text("TouchProbe.speed"), "0.25");
    // An unknown name gives no value at all, which differs from a string static that is empty.
    EXPECT_FALSE(fc::StaticRegistry::text("TouchProbe.nothing").has_value());

    // A bad value leaves the static as it was.
    EXPECT_NE(fc::StaticRegistry::setFromText("TouchProbe.level", "x"), "");
    EXPECT_EQ(TouchProbe::level, 12);

    // Brings back the starting values, not zeros: level 3 and speed 1.5. It also leaves the
    // statics clean for the test that expects level 3 after parsing.
    fc::StaticRegistry::resetAll();
    EXPECT_EQ(TouchProbe::level, 3);
    EXPECT_FALSE(TouchProbe::flag);
    EXPECT_FLOAT_EQ(TouchProbe::speed, 1.5f);
    EXPECT_EQ(TouchProbe::greeting, "hello");
}

}  // namespace
