/*
 * Exercises the text format itself: splitting lines, parsing marked sections of comma-separated
 * fields and composing groups back into text. A section is a marker line, a value line and an
 * #end# line. Plain tests call the parser directly, while the CloudDevice tests go through the
 * merge and compare snapshots to show that a refused text writes nothing. Bad texts are mostly
 * good ones with one spot changed by replaceAll or editFields.
 */
#include "CloudSaveFixture.h"

namespace {

using Text = CloudSaveText;

std::string replaceAll(std::string s, const std::string& from, const std::string& to) {
    // The search goes on behind the inserted text. Otherwise turning "\n" into "\r\n" would find
    // the same line feed again and never end. An empty `from` is not allowed, since it matches at
    // every position.
    for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
    return s;
}

TEST(CloudSaveText, LinesEndWithLineFeedCarriageReturnOrBoth) {
    EXPECT_EQ(Text::splitLines("a\nb\rc\r\nd"), (std::vector<std::string>{"a", "b", "c", "d"}));
    // Two pairs in a row make one empty line, but the ending after the last line adds none.
    EXPECT_EQ(Text::splitLines("a\r\n\r\nb\n"), (std::vector<std::string>{"a", "", "b"}));
}

TEST(CloudSaveText, FieldsMayCarrySpacesSignsAnyLetterCaseAndExtraFields) {
    CloudTextBuilder cloud;
    std::string text = cloud.breakfastOnly();
    // The keys line as another writer might send it.
    std::string keys = " 1500 , +20";
    // Two amounts and 26 zeros fill indexes 0 to 27, so the first TRUE below lands on index 28,
    // where the flags begin.
    for (int i = 2; i < 28; ++i) keys += ",0";
    // Twelve flags in mixed case fill indexes 28 to 39. From 40 on nothing is read as a number, so
    // "anything" and "12.5" do no harm there.
    keys += ", TRUE ,false,True,tRuE,False,False,False,False, false ,True,False,False,anything,12.5,extra,fields";
    const std::string marker = "#AllPrefabsKey#\n";
    size_t at = text.find(marker) + marker.size();
    text.replace(at, text.find('\n', at) - at, keys);
    Text::Parsed p = Text::parse(text, nullptr);
    ASSERT_TRUE(p.ok()) << p.error;
    const auto& v = p.groups[0].values;
    EXPECT_EQ(v[0], 1500);
    EXPECT_EQ(v[1], 20);
    EXPECT_EQ((std::vector<int>(v.begin() + 28, v.begin() + 40)),
              (std::vector<int>{1, 0, 1, 1, 0, 0, 0, 0, 0, 1, 0, 0}));
}

TEST(CloudSaveText, TheLastOfSeveralValueLinesCountsAndLinesBetweenSectionsAreSkipped) {
    CloudTextBuilder first, second;
    second.set("Total_Cash", 777);
    second.breakfast().stars[3] = 2;
    // Each section of the first text gets the second's value line after its own.
    const auto later = Text::splitLines(second.breakfastOnly());
    std::string text = "a header line\n";
    const auto lines = Text::splitLines(first.breakfastOnly());
    for (size_t i = 0; i < lines.size(); ++i) {
        // Both texts have the same line layout, so later[i - 1] is the second text's value line
        // for the section that is about to close. A marker line comes first, so i is never 0 here.
        if (lines[i] == "#end#") text += later[i - 1] + "\n";
        text += lines[i] + "\n";
        if (lines[i] == "#end#") text += "between sections\n\n";
    }
    Text::Parsed p = Text::parse(text, nullptr);
    ASSERT_TRUE(p.ok()) << p.error;
    EXPECT_EQ(p.groups[0].values[0], 777);
    EXPECT_EQ(p.groups[0].stars[3], 2);
}

TEST(CloudSaveText, ComposedTextReadsBackUnderEveryLineEnding) {
    CloudTextBuilder cloud;
    cloud.set("Total_Cash", 4321).set("toppingsBuyCount", 2).set("isSaladBarBought", 1);
    cloud.cupcake().stars[59] = 3;
    const std::string lf = cloud.text();
    for (const char* ending : {"\n", "\r", "\r\n"}) {
        const std::string text = replaceAll(lf, "\n", ending);
        // Passing the text as its own delivered text brings in all three groups. Composing writes
        // line feeds only, so each ending must lead back to the same `lf`.
        Text::Parsed p = Text::parse(text, &text);
        ASSERT_TRUE(p.ok()) << p.error;
        ASSERT_EQ(p.groups.size(), 3u);
        EXPECT_EQ(Text::compose(p.groups), lf);
    }
}

// Damaged or hostile texts: the merge refuses them whole and the device keeps what it had.
TEST_F(CloudDevice, ADamagedTextChangesNothing) {
    openLevels("level_no_array", 50, 4);
    fc::Prefs::setInt("Total_Cash", 300);
    CloudTextBuilder cloud;
    cloud.openLevels(cloud.breakfast(), 30).set("Total_Cash", 9000).set("creamBuyCount", 3);
    const std::string good = cloud.text();
    const auto before = snapshot();

    // Total_Cash is the first field of its line, so "\n9000," hits just that value. 2147483648 is
    // one more than a 32-bit int holds, and 39 fields or 59 levels are one short of the 40 and 60
    // needed. Several entries damage only a later section, yet the good values before it must not
    // be taken either.
    std::vector<std::pair<std::string, std::string>> damaged = {
        {"empty", ""},
        {"no #LevelStatus#", replaceAll(good, "#LevelStatus#", "#LevelStatuz#")},
        {"missing #end#", good.substr(0, good.rfind("#end#"))},
        {"huge number", replaceAll(good, "\n9000,", "\n99999999999999999999,")},
        {"number past int range", replaceAll(good, "\n9000,", "\n2147483648,")},
        {"a section with no value line", replaceAll(good, "#LevelStarStatus#\n", "#LevelStarStatus#\n#end#\n#x#\n")},
        {"nothing but carriage returns", std::string(5000, '\r')},
        {"too few fields", editFields(good, "#AllPrefabsKey#", [](auto& f) { f.resize(39); })},
        {"too few levels", editFields(good, "#LevelSaladStarStatus#", [](auto& f) { f.resize(59); })},
    };
    // Dropping the last 8 characters is enough to lose the closing #end#.
    for (size_t cut : {good.size() / 7, good.size() / 3, good.size() / 2, good.size() - 8})
        damaged.emplace_back("truncated at " + std::to_string(cut), good.substr(0, cut));
    std::string garbage;
    uint32_t x = 12345;
    while (garbage.size() < (1u << 20)) {
        // The fixed seed gives the same bytes on every run, and unsigned overflow simply wraps.
        // The top byte is used because the low bits of such a generator repeat after a short
        // cycle.
        x = x * 1103515245u + 12345u;
        garbage += static_cast<char>(x >> 24);
    }
    damaged.emplace_back("1 MB of garbage", garbage);
    damaged.emplace_back("a good save after 1 MB of garbage", garbage + "\n" + good);

    for (const auto& [what, text] : damaged) {
        SCOPED_TRACE(what);
        // `good` is passed as the delivered text, so a text that lost its later groups cannot pass
        // for a smaller save.
        EXPECT_FALSE(CloudSaveMerge::merge(text, &good));
        EXPECT_EQ(snapshot(), before);
    }
    EXPECT_TRUE(h->logged("cloud save refused"));
}

TEST_F(CloudDevice, ABadValueInAnyReadFieldChangesNothing) {
    CloudTextBuilder cloud;
    cloud.openLevels(cloud.breakfast(), 30).set("Total_Cash", 9000);
    const std::string good = cloud.text();
    const auto before = snapshot();
    for (const auto& g : cloud.groups) {
        const auto& r = *g.restaurant;
        struct Section {
            const char* marker;
            size_t fields;
        };
        for (Section s : {Section{r.unlockMarker, g.unlock.size()}, Section{r.starMarker, g.stars.size()},
                          Section{r.keysMarker, r.keys.size()}}) {
            for (size_t i = 0; i < s.fields; ++i) {
                // This compares addresses, not characters, which works because s.marker was copied
                // from r.keysMarker. Keys without a name are skipped since their fields accept any
                // text.
                if (s.marker == r.keysMarker && !r.keys[i].name) continue;  // reserved
                for (const char* bad : {"x", "1.5", "", "- 1"}) {
                    SCOPED_TRACE(std::string(s.marker) + " field " + std::to_string(i) + " = \"" + bad + "\"");
                    EXPECT_FALSE(merge(editFields(good, s.marker, [&](auto& f) { f[i] = bad; })));
                }
            }
        }
    }
    // Nothing resets the prefs between rounds, so one comparison at the end covers them all.
    EXPECT_EQ(snapshot(), before);
}

TEST_F(CloudDevice, ReservedFieldsMayHoldAnyText) {
    CloudTextBuilder cloud;
    cloud.set("Total_Cash", 2500).set("cream_upgradeNo", 2);
    std::string text = editFields(cloud.text(), "#AllPrefabsKey#", [](auto& f) { f[40] = "not a number", f[41] = ""; });
    text = editFields(text, "#AllPrefabsKeyCupcake#", [](auto& f) { f[24] = "??", f[25] = "#x#"; });
    ASSERT_TRUE(merge(text));
    EXPECT_EQ(fc::Prefs::getInt("Total_Cash"), 2500);
    EXPECT_EQ(fc::Prefs::getInt("cream_upgradeNo"), 2);

    // Without them the line is still whole.
    text = editFields(cloud.text(), "#AllPrefabsKey#", [](auto& f) { f.resize(40); });
    EXPECT_TRUE(merge(text));
}

}  // namespace
