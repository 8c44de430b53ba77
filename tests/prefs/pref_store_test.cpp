/*
 * Runs one set of checks over the memory, SQLite and scratch SQLite stores, then checks the typed
 * static calls of fc::Prefs on top of a memory store. The contract tests build a store from their
 * parameter and talk to it directly. The facade tests put a store in use first, act through
 * fc::Prefs, and look into the store itself to see what really got there. The store in use is
 * shared by all the static calls, so the fixture sets it before each test and takes it away
 * afterwards.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <functional>
#include <memory>

#include "platform/headless/TempDir.h"
#include "platform/prefs/PrefStore.h"
#include "platform/prefs/Prefs.h"

namespace {

using fc::PrefValue;

// Both stores keep the same contract; the SQLite one is checked here through the same calls.
struct StoreCase {
    const char* name;
    // Given the fixture's temporary folder; the memory case ignores it.
    std::function<std::shared_ptr<fc::PrefStore>(const std::string& dir)> make;
};

// GoogleTest finds this by argument lookup and prints the case's name in failure messages instead
// of its raw bytes.
void PrintTo(const StoreCase& c, std::ostream* os) { *os << c.name; }

class PrefStoreContract : public ::testing::TestWithParam<StoreCase> {
protected:
    fc::TempDir dir;
    // Must stay below the folder: members are built in order and destroyed in reverse, so the path
    // exists when the store is made and the store is let go before the folder.
    std::shared_ptr<fc::PrefStore> store = GetParam().make(dir.path());
};

TEST_P(PrefStoreContract, KeepsEachTypeAndLetsAKeyChangeType) {
    store->set("cash", PrefValue{999});
    store->set("volume", PrefValue{0.25f});
    // Quotes and a two-byte UTF-8 character must come back byte for byte.
    store->set("name", PrefValue{std::string("Tea \"house\" \xc3\xa9")});
    // An empty string is a value, so it must read back as one and not as nullopt, which is what a
    // missing key gives.
    store->set("empty", PrefValue{std::string()});

    EXPECT_EQ(store->get("cash"), PrefValue{999});
    EXPECT_EQ(store->get("volume"), PrefValue{0.25f});
    EXPECT_EQ(store->get("name"), PrefValue{std::string("Tea \"house\" \xc3\xa9")});
    EXPECT_EQ(store->get("empty"), PrefValue{std::string()});
    EXPECT_EQ(store->get("missing"), std::nullopt);

    store->set("cash", PrefValue{std::string("lots")});
    EXPECT_EQ(store->get("cash"), PrefValue{std::string("lots")});
}

TEST_P(PrefStoreContract, RemoveClearAndSortedKeys) {
    for (const char* k : {"b", "a", "c"}) store->set(k, PrefValue{1});
    EXPECT_EQ(store->keys(), (std::vector<std::string>{"a", "b", "c"}));

    store->remove("b");
    // Removing an absent key must leave the other keys as they are.
    store->remove("never-there");
    EXPECT_EQ(store->keys(), (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(store->get("b"), std::nullopt);

    store->clear();
    EXPECT_TRUE(store->keys().empty());
    store->set("a", PrefValue{2});
    EXPECT_EQ(store->get("a"), PrefValue{2});
}

INSTANTIATE_TEST_SUITE_P(
    Stores, PrefStoreContract,
    ::testing::Values(StoreCase{"Memory", [](const std::string&) { return std::make_shared<fc::MemoryPrefStore>(); }},
                      StoreCase{"Sqlite", [](const std::string& d) { return fc::SqlitePrefStore::open(d); }},
                      StoreCase{"SqliteScratch",
                                [](const std::string& d) { return fc::SqlitePrefStore::openScratch(d); }}),
    [](const auto& info) { return std::string(info.param.name); });

class PrefsFacade : public ::testing::Test {
protected:
    void SetUp() override { fc::Prefs::use(store); }
    void TearDown() override { fc::Prefs::use(nullptr); }
    std::shared_ptr<fc::MemoryPrefStore> store = std::make_shared<fc::MemoryPrefStore>();
};

// Nothing is converted: the float 2.5 read as an int gives the default 3, and the string "7" read
// as an int gives 4, not 7.
TEST_F(PrefsFacade, AKeyOfAnotherTypeReadsAsTheDefault) {
    fc::Prefs::setInt("i", 5);
    fc::Prefs::setFloat("f", 2.5f);
    fc::Prefs::setString("s", "7");

    EXPECT_EQ(fc::Prefs::getInt("i", -1), 5);
    EXPECT_EQ(fc::Prefs::getFloat("i", -1.5f), -1.5f);
    EXPECT_EQ(fc::Prefs::getString("i", "d"), "d");

    EXPECT_EQ(fc::Prefs::getFloat("f"), 2.5f);
    EXPECT_EQ(fc::Prefs::getInt("f", 3), 3);

    EXPECT_EQ(fc::Prefs::getString("s"), "7");
    EXPECT_EQ(fc::Prefs::getInt("s", 4), 4);
}

TEST_F(PrefsFacade, ReadsNeverWrite) {
    EXPECT_EQ(fc::Prefs::getInt("Total_Cash", 999), 999);
    EXPECT_EQ(fc::Prefs::getString("CurDate3", "x"), "x");
    EXPECT_EQ(fc::Prefs::getFloat("vol", 1), 1);
    fc::Prefs::setInt("kept", 1);
    EXPECT_EQ(fc::Prefs::getString("kept", "d"), "d");

    EXPECT_FALSE(fc::Prefs::hasKey("Total_Cash"));
    // The three missing keys were read with defaults, yet only the key that was set is listed, so
    // a default is never stored by reading it.
    EXPECT_EQ(store->keys(), std::vector<std::string>{"kept"});
    EXPECT_EQ(store->get("kept"), PrefValue{1});
}

TEST_F(PrefsFacade, DeleteKeyAndDeleteAll) {
    fc::Prefs::setInt("a", 1);
    fc::Prefs::setInt("b", 2);
    fc::Prefs::deleteKey("a");
    EXPECT_FALSE(fc::Prefs::hasKey("a"));
    EXPECT_TRUE(fc::Prefs::hasKey("b"));
    fc::Prefs::deleteAll();
    EXPECT_TRUE(store->keys().empty());
}

// A kept read is asked of the store again after any change, so it always reads what getInt reads: after each
// kind of write, to its own key or another, and while a batch is open.
TEST_F(PrefsFacade, AKeptIntReadsWhatGetIntReadsAfterEveryKindOfChange) {
    // Made once and read through every change below, so a stale kept value would show.
    fc::KeptPrefInt stock("cake_quantity", -1);
    auto other = std::make_shared<fc::MemoryPrefStore>();
    other->set("cake_quantity", PrefValue{40});
    struct Change {
        const char* what;
        std::function<void()> apply;
    };
    // The order matters, as each row starts from what the last one left. The reads run -1, 9, 9,
    // 8, -1 for the string, -1 for the float, 7, -1, 6, -1 and finally 40.
    const Change changes[] = {
        {"nothing yet", [] {}},
        {"set", [] { fc::Prefs::setInt("cake_quantity", 9); }},
        {"another key set", [] { fc::Prefs::setInt("Total_Cash", 100); }},
        {"set again", [] { fc::Prefs::setInt("cake_quantity", 8); }},
        {"set to another type", [] { fc::Prefs::setString("cake_quantity", "8"); }},
        {"set as a float", [] { fc::Prefs::setFloat("cake_quantity", 8.0f); }},
        {"set back to an int", [] { fc::Prefs::setInt("cake_quantity", 7); }},
        {"deleted", [] { fc::Prefs::deleteKey("cake_quantity"); }},
        {"set inside a batch",
         [] {
             // The batch ends with the lambda, so the read inside it happens while it is open and
             // the loop's reads come after it has closed.
             fc::Prefs::Batch batch;
             fc::Prefs::setInt("cake_quantity", 6);
             EXPECT_EQ(fc::KeptPrefInt("cake_quantity").get(), 6) << "reads see a batch's writes at once";
         }},
        {"everything deleted", [] { fc::Prefs::deleteAll(); }},
        {"another store put in use", [&] { fc::Prefs::use(other); }},
    };
    for (const Change& c : changes) {
        c.apply();
        EXPECT_EQ(stock.get(), fc::Prefs::getInt("cake_quantity", -1)) << c.what;
        // Nothing changed since the line above, so this read covers the value already kept.
        EXPECT_EQ(stock.get(), fc::Prefs::getInt("cake_quantity", -1)) << c.what << ", read twice";
    }
    // The first store is empty by now and would give -1, so 40 can only come from the second
    // store.
    EXPECT_EQ(stock.get(), 40);
}

TEST(PrefsDefaultStore, WithoutAStoreSettingsLiveInMemory) {
    fc::Prefs::use(nullptr);
    EXPECT_NE(dynamic_cast<fc::MemoryPrefStore*>(&fc::Prefs::store()), nullptr);
    fc::Prefs::setInt("Total_Cash", 10);
    EXPECT_EQ(fc::Prefs::getInt("Total_Cash"), 10);
}

}  // namespace
