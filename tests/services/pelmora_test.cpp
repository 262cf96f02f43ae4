/*
 * Exercises the Pelmora facade as a game uses it: the start event, remote items, premium, consent,
 * the analytics file, and the helpers for threads, links and dates. Most tests change the global
 * settings or the stored preferences, call the facade and look at what is returned, written or
 * logged. A restart within a test shows what was really saved. The date test needs no engine and
 * does without the fixture.
 */
#include "services/sdk/pelmora.h"

#include <thread>

#include "engine/platform/files.h"
#include "engine/platform/prefs.h"
#include "services/sdk/helpers.h"
#include "services/sdk/hyper_link_opener.h"
#include "services/sdk/privacy/consent.h"
#include "services/sdk/remote_config/orvell_persistent_data.h"
#include "services/services_fixture.h"

namespace zolvane {
namespace {

using testing::ElementsAre;
using PelmoraTest = ServicesFixture;

// The name is the key looked up in the remote config. The initial values are the defaults that the
// cases below expect back as 3 and 10.
struct Tuning {
    static constexpr std::string_view kName = "Tuning";
    int lives = 3;
    int coins = 10;
    JSON_FIELDS(lives, coins);
};

// Four owners subscribe, and two of them drop out before the start, one by unsubscribing and one
// by being destroyed. The three frames would show a second call to "early". "late" subscribes
// after the start and is called at once, without another frame.
TEST_F(PelmoraTest, SubscribersHearOfTheStartOnceWhateverIsTurnedOff) {
    Settings::Get() = {.reachable = false, .store = false, .rewardedVideos = false};
    std::vector<std::string> heard;
    const auto subscribe = [&](const std::string& name) {
        const Ref<Object> owner = Object::Create(name);
        // The handler outlives this lambda, so it takes its own copy of the name. The list stays a
        // reference.
        Pelmora::SubscribeOnInitFinishedEvent(owner, [&heard, name](const auto&) { heard.push_back(name); });
        return owner;
    };
    subscribe("early");
    Pelmora::UnSubscribeOnInitFinishedEvent(subscribe("left"));
    subscribe("destroyed")->Destroy();
    EXPECT_TRUE(heard.empty());

    Step(3);
    subscribe("late");
    EXPECT_THAT(heard, ElementsAre("early", "late"));
}

// A missing field keeps its default, and a list gives its first element, or the defaults if it is
// empty. One field of the wrong type spoils the whole item: with coins "many", lives is 3 again
// and not the 5 that was sent.
TEST_F(PelmoraTest, RemoteItemsComeFromTheSettingsOrElseKeepTheirDefaults) {
    const std::vector<std::tuple<std::string, int, int>> cases = {
        {R"({})", 3, 10},
        {R"({"Tuning": {"lives": 5}})", 5, 10},
        {R"({"Tuning": [{"lives": 6}, {"lives": 7}]})", 6, 10},
        {R"({"Tuning": []})", 3, 10},
        {R"({"Tuning": {"lives": 5, "coins": "many"}})", 3, 10},
    };
    for (const auto& [config, lives, coins] : cases) {
        // The config is replaced while the engine runs, so the item has to be read from the
        // settings at each call.
        Settings::Get().remoteConfig = Json::Parse(config);
        const auto item = Pelmora::GetItemOrDefault<Tuning>();
        EXPECT_EQ(std::pair(item.lives, item.coins), std::pair(lives, coins)) << config;
    }
}

TEST_F(PelmoraTest, StoredTestsAndCohortsOnlyCountWhenTheyPairUp) {
    Prefs::SetString(OrvellPersistentData::kKey, R"({"tests":[{"Name":"Prices"}],"cohorts":[{"Name":"Control"}]})");
    EXPECT_EQ(OrvellPersistentData::SavedABTests().at(0).Name, "Prices");
    EXPECT_EQ(OrvellPersistentData::SavedCohorts().at(0).Name, "Control");
    // Tests without cohorts are refused as a whole, just like text that cannot be parsed.
    for (const char* damaged : {R"({"tests":[{"Name":"Prices"}]})", "{"}) {
        Prefs::SetString(OrvellPersistentData::kKey, damaged);
        EXPECT_TRUE(OrvellPersistentData::SavedABTests().empty());
    }
}

TEST_F(PelmoraTest, PremiumSurvivesARestart) {
    Pelmora::EnablePremium();
    Restart();
    EXPECT_TRUE(Pelmora::IsPremium());
    Pelmora::DisablePremium();
    EXPECT_FALSE(Pelmora::IsPremium());
}

// An event tracked before the consent leaves no file. After the consent the file starts with
// "after", so the earlier event was not kept back to be written later.
TEST_F(PelmoraTest, EventsAreWrittenOnlyOnceThePlayerHasAgreed) {
    StartServices();
    Pelmora::TrackCustomEventWithContext("before", {});
    EXPECT_FALSE(Files::Exists(folder.Path(AnalyticsFile::kName)));

    int closings = 0;
    Pelmora::ShowGDPRSettings([&] { ++closings; });
    Tap("ConsentScreen", "Analytics");
    Tap("ConsentScreen", "Done");
    EXPECT_EQ(closings, 1);
    EXPECT_FALSE(IsShown("ConsentScreen"));

    Restart();
    // Only the analytics choice was tapped, so the ads stay refused after the restart.
    EXPECT_FALSE(Consent::Load().ads);
    Pelmora::TrackCustomEventWithContext("after", {{"Level", 3}}, "custom", {AnalyticsProvider::Adjust});
    const Json line = Json::Parse(Files::Read(folder.Path(AnalyticsFile::kName)).value());
    EXPECT_EQ(line["event"].Text(), "after");
    EXPECT_EQ(line["providers"].Dump(), R"(["Adjust"])");
    EXPECT_EQ(line["data"].Dump(), R"({"eventContextProperties":{"Level":3},"type":"custom"})");
}

TEST_F(PelmoraTest, TheAnalyticsFileIsCappedAndItsFailureStopsNothing) {
    Consent{.analytics = true}.Save();
    // Each event is a little over a third of the limit, so two fit in a file and a third does not.
    // Eight events overflow the current and the previous file together, and at most four of them
    // can remain.
    const EventContext large = {{"filler", std::string(AnalyticsFile::kMaxBytes / 3, 'x')}};
    for (int i = 0; i < 8; ++i) Pelmora::TrackCustomEventWithContext("large", large);
    for (const char* name : {AnalyticsFile::kName, AnalyticsFile::kPreviousName}) {
        EXPECT_GT(Files::Size(folder.Path(name)), 0);
        EXPECT_LE(Files::Size(folder.Path(name)), AnalyticsFile::kMaxBytes);
    }

    Files::Remove(folder.Path(AnalyticsFile::kName));
    // A folder under the file's name makes the writing fail. The file has to go first, as both
    // cannot share the name.
    Files::CreateFolder(folder.Path(AnalyticsFile::kName));
    EXPECT_NO_THROW(Pelmora::TrackCustomEventWithContext("lost", {}));
}

TEST_F(PelmoraTest, WorkFromAnotherThreadWaitsForTheNextFrame) {
    int runs = 0;
    // On the main thread the work runs inside the call, which gives the first run. The same call
    // from another thread is put off until Step().
    MainThreadExecutor::Execute([&] { ++runs; });
    std::thread([&] { MainThreadExecutor::Execute([&] { ++runs; }); }).join();
    EXPECT_EQ(runs, 1);
    Step();
    EXPECT_EQ(runs, 2);
}

// Opening a link is observed through the log, by counting the lines that contain its address. Both
// texts are tapped at the label's centre, where the second one has its link.
TEST_F(PelmoraTest, OnlyAClickOnALinkOpensIt) {
    const Node label = Node("Label").Size(600, 100).Under(OverlayCanvas("Canvas").Under(Scenes::Root()).object);
    const Ref<Text> text = label.Add<Text>();
    label.With<HyperLinkOpener>().PointerTarget();
    int openings = 0;
    const int listener = Log::AddListener(
        [&](LogLevel, std::string_view line) { openings += ContainsText(line, "https://example.org/terms"); });

    for (const char* content : {"The terms of use", "The <link=https://example.org/terms>terms of</link> use"}) {
        // Checked ahead of each tap, so the second pass proves that the tap on the plain text
        // opened nothing.
        EXPECT_EQ(openings, 0);
        text->SetText(content);
        Step();
        TapAt(label.object->WorldRect().Center());
    }
    Log::RemoveListener(listener);
    EXPECT_EQ(openings, 1);
}

TEST(PelmoraHelpers, DatesAreWrittenAsTheyStand) {
    const DateTime day(2024, 3, 5, 14, 7, 9, DateTimeKind::Local);
    // The Z is added without any conversion: 14:07 local time is written as 14:07.
    EXPECT_EQ(ToIsoFormat(day.AddMilliseconds(250)), "2024-03-05T14:07:09.250Z");
    // Whole seconds keep their three digits, and parts of a millisecond are cut, never rounded up.
    EXPECT_EQ(ToIsoFormat(day), "2024-03-05T14:07:09.000Z");
    EXPECT_EQ(ToIsoFormat(day.AddMilliseconds(999.9)), "2024-03-05T14:07:09.999Z");
    // The year is padded to four digits, 987 to 0987.
    EXPECT_EQ(ToIsoFormat(DateTime(987, 12, 31, 23, 59, 59, DateTimeKind::Utc)), "0987-12-31T23:59:59.000Z");
}

}  // namespace
}  // namespace zolvane
