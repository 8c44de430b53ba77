/*
 * Checks the advertising configuration from the text of an answer up to the running coordinator.
 * The first part feeds strings to the parser, the filter and the address check without a game. The
 * second part starts the persistent "Engine" against a local server, steps until the requests have
 * ended and reads the resulting lists, ids and network set-up. Requests run in real time while the
 * game advances in steps, so a test has to wait with untilConfigured() or untilProbed() before it
 * reads a result.
 */
#include <functional>
#include <string>
#include <vector>

#include "AdFixture.h"
#include "platform/http/HttpRequest.h"
#include "services/AdConfigAnswer.h"
#include "support/AdConfigServer.h"
#include "support/SilentServer.h"

namespace {

using Net3Ads::AdsManager;
using Codes = std::vector<int>;

// A body and the codes that must come out of it. Parsing stops at the first bad piece and keeps
// what came before: "4#x#3" gives {4}, not {4, 3}.
struct ListCase {
    const char* name;
    std::string body;
    Codes parsed;
};
// GoogleTest finds this overload by the argument's type and prints the case name instead of the
// raw bytes of the struct.
void PrintTo(const ListCase& c, std::ostream* os) { *os << c.name; }

class ListAnswers : public ::testing::TestWithParam<ListCase> {};

// The list starts as {9, 9}, so the cases that expect an empty result also show that old codes are
// replaced and not kept. Blanks around a code are accepted, but "3 4" is one bad piece. 2147483648
// is one more than a 32-bit int holds and ends the list like any other bad piece.
TEST_P(ListAnswers, KeepTheCodesBeforeTheFirstBadPiece) {
    Codes list{9, 9};
    AdConfigAnswer::parseList(GetParam().body, list);
    EXPECT_EQ(list, GetParam().parsed);
}

INSTANTIATE_TEST_SUITE_P(Grammar, ListAnswers,
                         ::testing::Values(ListCase{"ThreeCodes", "3#6#4", {3, 6, 4}}, ListCase{"One", "6", {6}},
                                           ListCase{"BadMiddle", "4#x#3", {4}}, ListCase{"TrailingHash", "3#", {3}},
                                           ListCase{"LeadingHash", "#3", {}}, ListCase{"Empty", "", {}},
                                           ListCase{"Repeats", "3#3#4", {3, 3, 4}},
                                           ListCase{"Spaces", " 3 #\t4\n", {3, 4}}, ListCase{"Signs", "+3#-1", {3, -1}},
                                           ListCase{"OutOfRange", "3#2147483648#4", {3}},
                                           ListCase{"Garbage", "<html>error</html>", {}},
                                           ListCase{"InnerSpace", "3 4#6", {}}),
                         [](const auto& info) { return std::string(info.param.name); });

// `kind` and `list` are the values after parsing; 7 and {8, 8} are the starting values and so mean
// "left alone".
struct InterCase {
    const char* name;
    std::string body;
    int kind;
    Codes list;
};
void PrintTo(const InterCase& c, std::ostream* os) { *os << c.name; }

class InterstitialAnswers : public ::testing::TestWithParam<InterCase> {};

// Unlike a plain list, an answer without a usable kind changes nothing: "3#4~" leaves both values,
// although its list could be read. A bare integer sets the kind alone. With two tildes the list
// comes from the first part and the kind from the last, so "3#4~2~1" gives {3, 4} and 1. "~1" does
// replace the list, with an empty one.
TEST_P(InterstitialAnswers, SetTheKindAndTheList) {
    int kind = 7;
    Codes list{8, 8};
    AdConfigAnswer::parseInterstitial(GetParam().body, kind, list);
    EXPECT_EQ(kind, GetParam().kind);
    EXPECT_EQ(list, GetParam().list);
}

INSTANTIATE_TEST_SUITE_P(Grammar, InterstitialAnswers,
                         ::testing::Values(InterCase{"ListAndKind", "3#6#4~1", 1, {3, 6, 4}},
                                           InterCase{"KindTwo", "6~2", 2, {6}},
                                           InterCase{"TwoTildes", "3#4~2~1", 1, {3, 4}},
                                           InterCase{"KindOnly", "~1", 1, {}}, InterCase{"NoKind", "3#4~", 7, {8, 8}},
                                           InterCase{"NoTilde", "3#6#4", 7, {8, 8}},
                                           InterCase{"BareInteger", "2", 2, {8, 8}}, InterCase{"Empty", "", 7, {8, 8}}),
                         [](const auto& info) { return std::string(info.param.name); });

// 6, 1 and 7 are not in the allowed set and go; the second 3 stays, since the filter does not
// remove duplicates.
TEST(AdConfigFilter, DropsCodesTheKindDoesNotAllowAndKeepsOrderAndRepeats) {
    Codes list{3, 6, 4, 1, 7, 3};
    AdConfigAnswer::filter(list, {3, 4});
    EXPECT_EQ(list, (Codes{3, 4, 3}));
}

// Encrypted addresses may name any host, plain ones only the loopback names. The host has to match
// as a whole: a longer name that merely begins like a loopback address is refused, and so is a
// loopback host with a user part in front. Other schemes and addresses without a scheme are
// refused too.
TEST(HttpAddresses, PlainHttpOnlyReachesThisMachine) {
    EXPECT_TRUE(fc::HttpRequest::allowedUrl("https://ads.example.com/sdk/banner.aspx"));
    EXPECT_TRUE(fc::HttpRequest::allowedUrl("http://127.0.0.1:8080/sdk/banner.aspx"));
    EXPECT_TRUE(fc::HttpRequest::allowedUrl("http://localhost/x"));
    EXPECT_TRUE(fc::HttpRequest::allowedUrl("http://[::1]:99/x"));
    EXPECT_FALSE(fc::HttpRequest::allowedUrl("http://ads.example.com/sdk/banner.aspx"));
    EXPECT_FALSE(fc::HttpRequest::allowedUrl("http://127.0.0.1.evil.example/x"));
    EXPECT_FALSE(fc::HttpRequest::allowedUrl("http://user@127.0.0.1/x"));
    EXPECT_FALSE(fc::HttpRequest::allowedUrl("ftp://127.0.0.1/x"));
    EXPECT_FALSE(fc::HttpRequest::allowedUrl("/sdk/banner.aspx"));
}

// ---- against a server on 127.0.0.1 --------------------------------------------------------------------------------

class AdConfiguration : public AdFixture {
protected:
    // Built before the test body, so its address is ready for start(). As a member of the derived
    // class it is destroyed before the harness in the base class.
    AdConfigServer server;
};

// Each kind has its own allowed codes: the banner answer 3, 6, 4 becomes {3, 4}, and the video
// answer 1, 4, 7, 6 becomes {4, 6}. The ids then equal the first code left in each list, so
// rewardAdId is 4 although the answer began with 1.
TEST_F(AdConfiguration, PostsTheSevenFieldsInOrderToEachPathAndAppliesTheFilteredAnswers) {
    server.answerAll("3#6#4", "6#4~2", "1#4#7#6");
    start(true, server.address());
    untilConfigured();
    // The store-page probe is a request of its own that untilConfigured() does not wait for;
    // without this call its path could be missing from the list below.
    untilProbed();

    auto got = server.received();
    std::vector<std::string> paths;
    for (auto& [path, body] : got) {
        paths.push_back(path);
        if (path.rfind("/sdk/", 0) == 0) {
            EXPECT_EQ(body,
                      "id=desktop-0000&AppId=4127&appver=1.0&osver=Linux&model=Desktop&appname=Four+Counters"
                      "&language=English");
        }
    }
    // The requests may arrive in any order, so the paths are sorted before they are compared.
    std::sort(paths.begin(), paths.end());
    EXPECT_EQ(paths, (std::vector<std::string>{"/android/jsads1.aspx", "/sdk/banner.aspx", "/sdk/inter.aspx",
                                               "/sdk/reward.aspx"}));

    EXPECT_EQ(engine().bannerPriority, (Codes{3, 4}));
    EXPECT_EQ(engine().bannerId, 3);
    EXPECT_EQ(engine().fulladPriority, (Codes{6, 4}));
    EXPECT_EQ(engine().fulladType, 2);
    EXPECT_EQ(engine().fullAdId, 6);
    EXPECT_EQ(engine().videoadPriority, (Codes{4, 6}));
    EXPECT_EQ(engine().rewardAdId, 4);
    EXPECT_TRUE(AdsManager::isInitializeAds);  // banner code 3
    EXPECT_TRUE(AdEngine::is_NET4_Configured);
    EXPECT_TRUE(ads().net6().isInitialized());
}

// The only banner code, 6, is not allowed for banners, which leaves an empty list while bannerId
// remains 3.
TEST_F(AdConfiguration, ABannerAnswerTheFilterEmptiesKeepsCodeThreeButShowsNoBanner) {
    server.answerAll("6", "3#6#4~1", "1#7");
    start(true, server.address());
    untilConfigured();
    EXPECT_TRUE(engine().bannerPriority.empty());
    EXPECT_EQ(engine().bannerId, 3);
    EXPECT_TRUE(AdsManager::isInitializeAds);
    EXPECT_TRUE(engine().videoadPriority.empty());
    EXPECT_EQ(engine().rewardAdId, 1);
    // One request would prove little, because network 3 shows its banner only on the second one;
    // three requests go past that point.
    for (int i = 0; i < 3; ++i) {
        engine().UnHide_Ads();
        h->step(2);
    }
    EXPECT_FALSE(ads().bannerVisible());
    EXPECT_FALSE(engine().is_banner);
}

// The probe's path gets its own answer after answerAll() so that its body is a store-page address.
// The flag is read only after untilProbed(), since the configuration can be complete while the
// probe is still running.
TEST_F(AdConfiguration, TheProbeComparesTheBodyWithTheStorePage) {
    server.answerAll("3", "3~1", "3");
    server.answer("/android/jsads1.aspx", {200, "https://play.example/store/apps/dev?id=fourcounters"});
    start(true, server.address());
    untilConfigured();
    untilProbed();
    EXPECT_TRUE(engine().nativeAdBlank);
}

// The coordinator keeps waiting while the terms are open and goes on in the same session once the
// preference is set; no restart is needed. The acceptance is also handed to network 4 as its
// consent options.
TEST_F(AdConfiguration, NothingIsPostedOrSetUpBeforeThePrivacyTermsAreAccepted) {
    server.answerAll("4", "4~1", "4");
    start(false, server.address());
    h->step(30);
    // Real time has to pass as well as steps, so that a request sent too early would have reached
    // the server before the check.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    h->step(5);
    EXPECT_TRUE(server.received().empty());
    EXPECT_TRUE(ads().requests().empty());

    fc::Prefs::setInt("privacypolicy", 1);
    untilConfigured();
    EXPECT_EQ(engine().bannerPriority, (Codes{4}));
    const auto& options = ads().net4().lastOptions();
    EXPECT_TRUE(options.gdprRequired);
    EXPECT_EQ(options.gdprConsent, "1");
}

// Seconds from the end of a session (the game and its persistent "Engine" going) to its return, once `underWay`
// holds; the three configuration requests and the probe run with the 10 s time-out of the game.
double secondsToLeave(std::unique_ptr<GameHarness>& h, const std::function<bool()>& underWay) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!underWay() && std::chrono::steady_clock::now() < deadline) {
        h->step();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // EXPECT is needed here, because the ASSERT macros return without a value and do not compile
    // in a function that returns a double.
    EXPECT_TRUE(underWay()) << "the requests never got under way";
    auto begin = std::chrono::steady_clock::now();
    // Only this destruction is timed; the waiting above lies before `begin`.
    h.reset();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
}

// Leaving cancels requests that wait on a server that never answers: it takes no longer than leaving after
// requests to a closed port have failed (waiting on them took 1.2 to 2.2 s).
TEST_F(AdConfiguration, LeavingDoesNotWaitForAServerThatNeverAnswers) {
    // A server that is built and destroyed at once leaves the address of a port on which it no
    // longer listens.
    std::string closedAddress;
    {
        AdConfigServer gone;
        closedAddress = gone.address();
    }
    start(true, closedAddress);
    const double closed = secondsToLeave(h, [this] { return !pending() && engine().runningRoutines("TestUrl") == 0; });

    SilentServer silent;
    start(true, silent.address());
    // Four requests are the three configuration requests and the probe, so all of them are hanging
    // when the session ends.
    const double hanging = secondsToLeave(h, [&] { return silent.requests() == 4; });
    // The limit is relative to the run measured just before, so the machine's general speed counts
    // in both; 0.8 s is the margin for scatter.
    EXPECT_LT(hanging, closed + 0.8) << "closed port: " << closed << " s";
}

// The same answer is given on the three configuration paths. `closedPort` starts the game only
// after the server has gone, in which case `answer` is never sent.
struct FailureCase {
    const char* name;
    AdConfigServer::Answer answer;
    bool closedPort;
    Codes banner, inter, video;
    size_t bodyRepeats = 1;  // the body is sent this many times over: a huge one is built only where it is played
};
void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

// AdFixture already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class AdConfigurationFailures : public AdFixture, public ::testing::WithParamInterface<FailureCase> {};

// Whatever the server does, play goes on and each kind ends with the list its answer prescribes: the built-in
// lists when no usable answer came, the parsed ones otherwise.
TEST_P(AdConfigurationFailures, EndWithThePrescribedLists) {
    // An empty or garbage body is still an answer: it empties the banner and video lists, while
    // the interstitial list survives because its parser changes nothing without a kind. An HTTP
    // error, a closed port, a late answer or the huge body counts as no answer and keeps the
    // built-in lists. Had the late "4~1" been used, the interstitial list would be {4}.
    const FailureCase& c = GetParam();
    AdConfigServer::Answer answer = c.answer;
    // Starts at 1 because `answer` already holds one copy; 1 << 20 repeats of "3" therefore make
    // exactly 1048576 bytes.
    for (size_t i = 1; i < c.bodyRepeats; ++i) answer.body += c.answer.body;
    std::string address;
    {
        AdConfigServer server;
        for (const char* path : {"/sdk/banner.aspx", "/sdk/inter.aspx", "/sdk/reward.aspx"})
            server.answer(path, answer);
        address = server.address();
        if (!c.closedPort) {
            // The server lives only to the end of this block, so the whole configuration has to
            // finish inside it. The 300 ms time-out is well below the 1500 of the slow case.
            start(true, address, 300);
            untilConfigured();
        }
    }
    if (c.closedPort) {
        start(true, address, 300);
        untilConfigured();
    }
    EXPECT_EQ(engine().bannerPriority, c.banner);
    EXPECT_EQ(engine().fulladPriority, c.inter);
    EXPECT_EQ(engine().videoadPriority, c.video);
    EXPECT_EQ(engine().fulladType, 1);
}

// The built-in lists that remain when no usable answer came. Interstitials and videos share one
// list; banners go without code 6.
const Codes kBanner{3, 4}, kFull{3, 6, 4};

// GCC 12 reports a false maybe-uninitialized on the copied answer strings of this table at -O2.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
INSTANTIATE_TEST_SUITE_P(
    Server, AdConfigurationFailures,
    ::testing::Values(FailureCase{"Http500", {500, "3"}, false, kBanner, kFull, kFull},
                      FailureCase{"ClosedPort", {}, true, kBanner, kFull, kFull},
                      FailureCase{"SlowerThanTheTimeout", {200, "4~1", 1500}, false, kBanner, kFull, kFull},
                      FailureCase{"EmptyBody", {200, ""}, false, {}, kFull, {}},
                      FailureCase{"Garbage", {200, "<html>oops</html>"}, false, {}, kFull, {}},
                      FailureCase{"OneMegabyte", {200, "3"}, false, kBanner, kFull, kFull, 1 << 20}),
    [](const auto& info) { return std::string(info.param.name); });
#pragma GCC diagnostic pop

}  // namespace
