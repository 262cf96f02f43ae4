/*
 * Runs the Ostrel services against a plugin that records its calls as text, so a test can compare
 * what reaches the plugin with what it expects, in order. Data also flows the other way: a test
 * raises plugin events as JSON through the stored callback, or reports ads to the analytics
 * manager, and reads the result from the handlers or from the signals in the debug info. The
 * plugin, the callback lists and the latest context signals are static state shared by the whole
 * process. Handlers that capture a test's locals therefore have to be removed before the test
 * ends.
 */
#include <atomic>
#include <thread>

#include "engine/platform/prefs.h"
#include "services/ostrel/ostrel_callbacks.h"
#include "services/ostrel/ostrel_context_sdk.h"
#include "services/ostrel/ostrel_sdk.h"
#include "services/ostrel/signals/ostrel_ads_signals_collector.h"
#include "services/sdk/privacy/consent.h"
#include "services/services_fixture.h"

namespace zolvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

// Flattens a call into one line, the method followed by its arguments with a space before each:
// "setSdkParameter" with "b" and "1" becomes "setSdkParameter b 1".
class RecordingPlugin : public OstrelPluginBridge {
public:
    Json CallStatic(std::string_view method, const std::vector<Json>& arguments) override {
        std::string call(method);
        for (const Json& argument : arguments) call += " " + argument.Text();
        calls.push_back(call);
        return {};
    }
    // Records the bare method name and keeps the callback, through which a test later plays the
    // part of the plugin. A test has to run the setup before it can raise an event.
    void CallStatic(std::string_view method, EventCallback callback) override {
        calls.emplace_back(method);
        onEvent = std::move(callback);
    }

    std::vector<std::string> calls;
    EventCallback onEvent;
};

class Ostrel : public ServicesFixture {
protected:
    // The base class has already started the engine here, but no frame has run yet, so the
    // services meet this plugin from their first step on.
    Ostrel() { OstrelSdkAndroid::PluginClass = plugin; }
    ~Ostrel() override {
        // TearDown() has already closed the engine. The SDK is shut down while the plugin is still
        // set, and the static pointer is cleared last so that the next test does not inherit this
        // plugin.
        OstrelSdk::Shutdown();
        OstrelSdkAndroid::PluginClass = {};
    }

    // The consent has to be on disk before the first frame, in which the services start.
    void StartWithConsent() {
        Consent{.ads = true}.Save();
        StartServices();
    }
    static Json Signals() { return Json::Parse(OstrelSdk::LogSdkDebugInfo().value()); }
    static AnalyticsManager& Analytics() { return *PelmoraRuntime::Get()->analytics; }

    Shared<RecordingPlugin> plugin = MakeShared<RecordingPlugin>();
};

// The extra parameters keep the order they were given in, b before a, and come before tcf_mode. A
// stored 2 does not count as test mode turned on, while the debug mode shows up as verbose
// logging.
TEST_F(Ostrel, StartsThePluginInOrder) {
    OstrelPreferences::SetDebugModeEnabled(true);
    Prefs::SetInt("ostrel_test_ads_enabled", 2);
    OstrelSdkInitializer::SetupSdk(OstrelSdkInitializationMode::Standalone, true, {{"b", "1"}, {"a", "2"}});
    EXPECT_THAT(
        plugin->calls,
        ElementsAre(StartsWith("setPublisherSignals"), "setSdkParameter enable_self_attribution_tracking true",
                    "setSdkParameter b 1", "setSdkParameter a 2", "setSdkParameter tcf_mode 1", "setTestMode false",
                    "setVerboseLogging true", "setSdkParameter diagnostic_sampling_percentage 100", "initialize"));
}

// ElementsAre compares the complete list: there is no "initialize" at its end, and the loaded ad
// causes no second setPublisherSignals. The signals that are sent hold the engine version alone.
TEST_F(Ostrel, WithoutThePlayersConsentNothingIsCollected) {
    StartServices();
    Analytics().rewardedVideoEvents.loaded({.ImpressionId = "x"});
    EXPECT_THAT(plugin->calls,
                ElementsAre(R"(setPublisherSignals {"engine_version":"1.0.0"})", testing::_,
                            "setSdkParameter tcf_mode 2", "setTestMode false", "setVerboseLogging false"));
    EXPECT_FALSE(Prefs::HasKey("first_ad_sessions_key"));
}

TEST_F(Ostrel, AWatchedVideoReachesTheSignalsAndTheNextLaunch) {
    StartWithConsent();
    EXPECT_FALSE(Signals().Has("prev_session_start_date"));
    EXPECT_THAT(OstrelSdk::LogSdkDebugInfo().value(), HasSubstr(R"("rev_gen":{"fs":0.0,"rv":0.0})"));

    Pelmora::ShowRewardedVideo({}, "Test");
    // The revenue and the promoted app are reported while the video is showing, so both are
    // credited to it. Nothing is tapped during the wait, hence an ad that was shown and not
    // skipped.
    Analytics().OnImpressionTrackedEvent({AdUnitFormat::RewardedVideo, 0.25});
    Analytics().OnAdIncident({"USER_DEFINED_APP", "other.game", "", "Rewarded"});
    Wait(4);
    const Json watched = Signals()["last_x_session_desc"].Items().at(0);
    EXPECT_EQ(watched["is_shown"], 1);
    EXPECT_EQ(watched["is_skipped"], 0);
    EXPECT_EQ(watched["duration"], 3);
    EXPECT_EQ(watched["promoted_app_id"], "other.game");
    EXPECT_EQ(Signals()["rv_count_since_install"], 1);
    EXPECT_EQ(Signals()["attribution"]["network"], "Organic");

    Restart();
    StartServices();
    // What was the latest list in the last session comes back under the previous one, unchanged.
    // Revenue splits the same way: the session's sum starts again at 0.0, while the sum since the
    // install keeps its 0.25.
    EXPECT_EQ(Signals()["prev_x_session_desc"].Items().at(0), watched);
    EXPECT_EQ(Signals()["rev_gen"]["rv"], 0.0);
    EXPECT_EQ(Signals()["rev_gen_since_install"]["rv"], 0.25);
    EXPECT_TRUE(Signals().Has("prev_session_start_date"));
}

TEST_F(Ostrel, TheTwentyFirstAdEvictsFromTheLatestAndStaysOutOfTheFirst) {
    // Set before the services start, so that the lists hold just the interstitials reported below.
    Settings::Get().rewardedVideos = false;
    // Stored text that cannot be parsed counts as an empty list: the first ads still begin at 1.
    Prefs::SetString("first_ad_sessions_key", "{damaged");
    StartWithConsent();
    // With room for 20, the latest list drops ad 1 and holds 2 to 21, while the first list is full
    // after ad 20 and turns 21 away.
    for (int ad = 1; ad <= 21; ++ad)
        Analytics().interstitialEvents.loaded({.ImpressionId = ToText(ad), .Creative = ToText(ad)});

    for (const auto& [list, oldest, newest] :
         {std::tuple("last_x_session_desc", "2", "21"), {"first_x_session_desc", "1", "20"}}) {
        const std::vector<Json> ads = Signals()[list].Items();
        // Stops the test on a wrong count, because front() and back() must not be called on an
        // empty vector.
        ASSERT_EQ(Count(ads), 20);
        EXPECT_EQ(ads.front()["crea_id"], oldest);
        EXPECT_EQ(ads.back()["crea_id"], newest);
    }
}

// Impressions reach their handler on the plugin's own thread. The other events queue up until the
// main thread's next frame, which is why a plain vector is enough for them and the impressions
// need an atomic counter.
TEST_F(Ostrel, EventsCrossToTheMainThreadExceptImpressions) {
    OstrelSdkInitializer::SetupSdk(OstrelSdkInitializationMode::Standalone, false);
    std::vector<std::string> heard;
    std::atomic<int> impressions = 0;
    auto& rewarded = OstrelSdkCallbacks::Rewarded;
    rewarded.OnAdImpression.Add("test", [&](const OstrelAdInfo&) { ++impressions; });
    // The click is queued before the hidden and failed events, so their arrival shows that an
    // exception in one handler does not hold up the events behind it.
    rewarded.OnAdClicked.Add("test", [](const OstrelAdInfo&) { throw std::runtime_error("a broken handler"); });
    rewarded.OnAdHidden.Add("test",
                            [&](bool reward, const OstrelAdInfo& ad) { heard.push_back(ad.Id + ToText(reward)); });
    rewarded.OnAdLoadFailed.Add("test", [&](const OstrelErrorInfo& error) { heard.push_back(ToText(error.Code)); });

    std::thread pluginThread([&] {
        for (int repeat = 0; repeat < 200; ++repeat) plugin->onEvent(R"({"name": "OnRewardedAdImpressionEvent"})");
        // The first four are dropped: three carry no name, and the fourth differs from a known
        // name by its small first letter. A missing rewardUser counts as true, the text "false" as
        // false, and an error code that is not a number becomes -1.
        for (const char* event :
             {"null", "{", "{}", R"({"name": "onRewardedAdHiddenEvent"})", R"({"name": "OnRewardedAdClickedEvent"})",
              R"({"name": "OnRewardedAdHiddenEvent", "id": "a"})",
              R"({"name": "OnRewardedAdHiddenEvent", "id": "b", "rewardUser": "false"})",
              R"({"name": "OnRewardedAdLoadFailedEvent", "errorCode": "12"})",
              R"({"name": "OnRewardedAdLoadFailedEvent", "errorCode": "abc"})"}) {
            plugin->onEvent(event);
        }
    });
    // Changes the handler list while the other thread is raising impressions from it. The "test"
    // handler must still hear all 200.
    for (int repeat = 0; repeat < 200; ++repeat) {
        rewarded.OnAdImpression.Add("passing", [](const OstrelAdInfo&) {});
        rewarded.OnAdImpression.Remove("passing");
    }
    pluginThread.join();
    EXPECT_EQ(impressions, 200);
    // The plugin thread is done, yet nothing has been heard, because no frame has run since.
    EXPECT_THAT(heard, ElementsAre());
    Step();
    EXPECT_THAT(heard, ElementsAre("aTrue", "bFalse", "12", "-1"));

    // The lists are static and the handlers hold references to this test's locals, so a handler
    // left behind would write to memory that is gone.
    rewarded.OnAdImpression.Remove("test");
    rewarded.OnAdClicked.Remove("test");
    rewarded.OnAdHidden.Remove("test");
    rewarded.OnAdLoadFailed.Remove("test");
}

// Reads the signals while another thread adds 200 ads and their revenue. The numbers are checked
// after the join, from one more read, since the reads in the loop may catch any state in between.
TEST_F(Ostrel, TheAdListsCanBeReadWhileAnotherThreadAddsToThem) {
    StartWithConsent();
    OstrelAdsSignalsCollector collector;
    Json signals;
    std::thread pluginThread([&] {
        for (int ad = 0; ad < 200; ++ad) {
            collector.OnLoaded({.ImpressionId = ToText(ad)}, OstrelAdFormat::Interstitial);
            collector.OnImpression({AdUnitFormat::Interstitial, 0.5});
        }
    });
    for (int repeat = 0; repeat < 200; ++repeat) collector.AddTo(signals);
    pluginThread.join();

    collector.AddTo(signals);
    // The index stands one above the 200 loads, whereas the list is held at its 20 entries.
    EXPECT_EQ(signals["fs_load_index"], 201);
    EXPECT_EQ(Count(signals["last_x_session_desc"].Items()), 20);
}

// Answers at once, inside the call, with values that are all text, so the conversion to a bool, an
// int, a float and a plain string is part of what is tested.
class RecordingContextSource : public OstrelContextSDKUnsupportedPlatform {
public:
    void GetSignals(const std::string& trigger, const std::string& adId, const std::string& placement,
                    std::function<void(Json)> callback) override {
        // An empty placement leaves a space at the end of the line, as in "before_bid_request
        // unknown ".
        asked.push_back(trigger + " " + adId + " " + placement);
        callback(OstrelContextSdkUtils::ConvertToTypedValues({{"a", "True"}, {"b", "42"}, {"c", "1.5"}, {"d", "abc"}}));
    }
    std::vector<std::string> asked;
};

TEST_F(Ostrel, TheContextConnectorFollowsAnAdUnlessDisabled) {
    const auto source = MakeShared<RecordingContextSource>();
    OstrelContextSDKSignalsCollector({.enabled = false}, OstrelContextSDK(source))
        .OnAdShownEvent("x", OstrelAdFormat::Interstitial);
    OstrelContextSDKSignalsCollector({}, OstrelContextSDK(source)).OnAdClosedEvent("y", OstrelAdFormat::Interstitial);
    // No request names x, so the disabled collector passed nothing on about its ad. Closing y is
    // reported first and is followed by a request for the next bid.
    EXPECT_THAT(source->asked,
                ElementsAre("before_bid_request unknown ", "ad_closed y interstitial", "before_bid_request unknown "));
    // The latest signals and placement are static and outlive the collectors above. The last
    // request had no placement, so the "interstitial" of the one before it is gone.
    EXPECT_EQ(OstrelContextSDK::LatestSignals().Dump(), R"({"a":true,"b":42,"c":1.5,"d":"abc"})");
    EXPECT_EQ(OstrelContextSDK::LatestPlacement(), "");
}

}  // namespace
}  // namespace zolvane
