/*
 * Checks the ad service against its placeholder ad: who is paid, when an interstitial may come,
 * and which events are sent. Handlers made by Record append their answers to one list, so a test
 * can check both the results and their order. Settings and event listeners are put in place before
 * StartServices, and time is moved on by Wait.
 */
#include "services/sdk/ads/ads_manager.h"

#include "services/sdk/ads/placeholder_ad.h"
#include "services/services_fixture.h"

namespace zolvane {
namespace {

using testing::ElementsAre;

class Ads : public ServicesFixture {
protected:
    Pelmora::AdHandler Record() {
        return [this](bool result) { results.push_back(result); };
    }

    void WatchToTheEnd() { Wait(PlaceholderAd::kSeconds + 0.1f); }

    std::vector<bool> results;
};

TEST_F(Ads, AVideoStopsTheGameAndPaysOnlyWhenWatchedToTheEnd) {
    StartServices();
    // A scale other than 1 shows that the former value is restored and not just normal speed. The
    // ad itself has to run on while the scale is 0.
    Time::scale = 2;
    Pelmora::ShowRewardedVideo(Record(), "Revive");
    Wait(PlaceholderAd::kSeconds - 0.5f);
    EXPECT_EQ(Time::scale, 0);
    Tap("PlaceholderAd", "Close");
    EXPECT_THAT(results, ElementsAre(false));

    Pelmora::ShowRewardedVideo(Record(), "Revive");
    WatchToTheEnd();
    EXPECT_THAT(results, ElementsAre(false, true));
    EXPECT_EQ(Time::scale, 2);
    EXPECT_FALSE(IsShown("PlaceholderAd"));
}

TEST_F(Ads, AnAdThatCannotBeShownIsStillAnswered) {
    StartServices();
    EXPECT_FALSE(Pelmora::IsInterstitialAvailable());
    Pelmora::ShowInterstitial(Record(), true, "Shop");
    Pelmora::ShowRewardedVideo(Record(), "first");
    Pelmora::ShowRewardedVideo(Record(), "on top of it");
    // No handler is called from within the request. The interstitial and the second video are then
    // refused while the first video still plays, so its true comes last.
    EXPECT_TRUE(results.empty());
    WatchToTheEnd();
    EXPECT_THAT(results, ElementsAre(false, false, true));
}

TEST_F(Ads, InterstitialsArePacedByTimeGamesAndVideos) {
    Settings::Get().interstitials = true;
    Settings::Get().remoteConfig = Json::Parse(R"({"InterstitialPacing":
        {"delayAfterRewardedVideo": 1, "delayBetweenInterstitials": 10, "maxGamesBetweenInterstitials": 2}})");
    const auto allowed = Pelmora::AreInterstitialDisplayConditionsMet;
    const auto showInterstitial = [this] {
        Pelmora::ShowInterstitial(Record(), false, "Shop");
        WatchToTheEnd();
    };
    // The setting alone is not enough before the services have started.
    EXPECT_FALSE(allowed());
    StartServices();

    showInterstitial();
    // One finished game since the last interstitial is too few, so the next request is answered
    // false; the second reaches maxGamesBetweenInterstitials and lets one through.
    Pelmora::OnGameFinished(true, 0, "1", {});
    showInterstitial();
    Pelmora::OnGameFinished(true, 0, "1", {});
    showInterstitial();
    EXPECT_THAT(results, ElementsAre(true, false, true));

    Wait(10);
    EXPECT_TRUE(allowed());
    Pelmora::ShowRewardedVideo({}, "Revive");
    WatchToTheEnd();
    // The wait ended about 0.1 seconds after the video, within its delay of one second.
    EXPECT_FALSE(allowed());
    Wait(1);
    EXPECT_TRUE(allowed());
}

TEST_F(Ads, TheOtherModulesHearOfEachStepOfAnAd) {
    std::vector<std::string> steps;
    std::set<std::string> impressions;
    AdEvents& video = PelmoraRuntime::Get()->analytics->rewardedVideoEvents;
    for (const auto& [name, event] :
         {std::pair("request", &video.loadRequested), std::pair("loaded", &video.loaded),
          std::pair("shown", &video.shown), std::pair("clicked", &video.clicked), std::pair("closed", &video.closed)}) {
        // The name is copied because the loop's pair is gone when the event fires; the two
        // collections outlive the calls and are taken by reference.
        event->Add([&, name](const AdEventInfo& ad) {
            steps.push_back(name + (ad.AdReward ? " " + ToText(*ad.AdReward) : ""));
            impressions.insert(ad.ImpressionId);
        });
    }
    StartServices();
    Pelmora::ShowRewardedVideo({}, "Revive");
    Tap("PlaceholderAd", "Picture");
    WatchToTheEnd();
    // The closing step alone carries a reward. The last two steps belong to the next ad, loaded in
    // advance, which is why there are two impression IDs.
    EXPECT_THAT(steps, ElementsAre("request", "loaded", "shown", "clicked", "closed True", "request", "loaded"));
    EXPECT_EQ(impressions.size(), 2u);
}

}  // namespace
}  // namespace zolvane
