/*
 * Turns the native plugin's JSON events into typed calls on the module's subscribers. ForwardEvent
 * parses the text, looks the name up in kRoutes and calls that route's forwarder, which builds the
 * arguments and hands them to InvokeEvent. The handlers then run on the calling thread or go
 * through OstrelMainThreadExecutor, which queues work from other threads until its next Update.
 * InitializeIfNeeded has to run on the main thread, because it records its caller's thread id as
 * the main one.
 */
#include "services/ostrel/ostrel_callbacks.h"

#include <atomic>
#include <thread>

#include "services/ostrel/ostrel_logger.h"

namespace zolvane {
namespace {

// The sixth handler brings the warning, whose text spells this number out, so the two change
// together.
constexpr int kManyHandlers = 5;
constexpr const char* kExecutorName = "OstrelMainThreadExecutor";

// Guards eventQueue. Writes to isQueueEmpty also happen under it, so that the flag and the queue
// agree.
std::mutex queueLock;
std::vector<Action> eventQueue;
/// Read each frame without the lock.
std::atomic<bool> isQueueEmpty = true;
// Until InitializeIfNeeded sets it, this id matches no running thread, so Execute queues
// everything, even from the main thread.
std::atomic<std::thread::id> mainThread;

// Catches per action, so one that throws does not keep Update from running the rest of its batch.
// Only types derived from std::exception are caught.
void SafeInvoke(const Action& action) {
    try {
        action();
    } catch (const std::exception& error) {
        Log::Error(Format("[{0}] Exception during event execution: {1}", kExecutorName, error.what()));
    }
}

enum class Thread { Main, Current };

template <class Handler>
bool CanInvokeEvent(const std::vector<Handler>& handlers) {
    // Too many handlers only bring a warning; the event still goes out. An empty list is what
    // stops it.
    if (Count(handlers) > kManyHandlers)
        OstrelLogger::LogWarning("Event " + handlers.back().name + " has too many subscribers (>5)");
    return !handlers.empty();
}

void LogInvocation(const std::string& name, bool rewardUser, const OstrelAdInfo& ad) {
    OstrelLogger::LogDebug(Format("Invoking event: {0}. Params: {1}, {2}", name, rewardUser, ad.ToString()));
}

template <class... Args>
void InvokeEvent(const OstrelEvent<Args...>& event, const std::string& name, Thread thread, const Args&... args) {
    // A copy, so a handler may add or remove subscribers while the loop runs. One removed after
    // this point is still called for this event.
    const auto handlers = event.Handlers();
    if (!CanInvokeEvent(handlers)) return;
    // Two arguments occur only for the hidden event of a rewarded ad, and LogInvocation takes just
    // that pair. Another event with two arguments of other types would not compile here.
    if constexpr (sizeof...(Args) == 2) LogInvocation(name, args...);
    // Captures by value, because on the main-thread path this may run in a later frame, when the
    // referenced arguments are gone. All handlers form one action: if one throws, those after it
    // miss the event.
    const auto callAll = [=] {
        for (const auto& handler : handlers) handler.call(args...);
    };
    if (thread == Thread::Main) return OstrelMainThreadExecutor::Execute(callAll);
    try {
        callAll();
    } catch (const std::exception& error) {
        OstrelLogger::LogError(Format("Error in event: {0}, {1}", name, error.what()));
    }
}

// The event is chosen by template arguments, so each instantiation is a plain function with the
// signature that Route stores.
template <auto& format, auto step, Thread thread = Thread::Main>
void ForwardAdInfo(const std::string& name, const Json& event) {
    InvokeEvent(format.*step, name, thread, OstrelAdInfo(event));
}

template <auto& format>
void ForwardLoadFailure(const std::string& name, const Json& event) {
    InvokeEvent(format.OnAdLoadFailed, name, Thread::Main, OstrelErrorInfo(event));
}

void ForwardInitialized(const std::string& name, const Json& event) {
    // Without a readable flag the start counts as failed.
    const bool succeeded = OstrelSdkUtils::GetBoolFromDictionary(event, "isSuccessfullyInitialized", false);
    InvokeEvent(OstrelSdkCallbacks::OnSdkInitialized, name, Thread::Main, succeeded);
}

void ForwardRewardedHidden(const std::string& name, const Json& event) {
    // The default is the opposite of the one for initialization: without a readable flag the
    // player is rewarded.
    const bool rewardUser = OstrelSdkUtils::GetBoolFromDictionary(event, "rewardUser", true);
    InvokeEvent(OstrelSdkCallbacks::Rewarded.OnAdHidden, name, Thread::Main, rewardUser, OstrelAdInfo(event));
}

constexpr auto& kInterstitial = OstrelSdkCallbacks::Interstitial;
constexpr auto& kRewarded = OstrelSdkCallbacks::Rewarded;
using InterstitialEvents = decltype(OstrelSdkCallbacks::Interstitial);
using RewardedEvents = decltype(OstrelSdkCallbacks::Rewarded);

// Names are compared exactly with the event's "name" member. The two impression routes use
// Thread::Current, so their handlers have finished by the time ForwardEvent returns.
constexpr struct Route {
    std::string_view name;
    void (*forward)(const std::string& name, const Json& event);
} kRoutes[] = {
    {"OnSdkInitializedEvent", ForwardInitialized},
    {"OnInterstitialLoadedEvent", ForwardAdInfo<kInterstitial, &InterstitialEvents::OnAdLoaded>},
    {"OnInterstitialLoadFailedEvent", ForwardLoadFailure<kInterstitial>},
    {"OnInterstitialDisplayedEvent", ForwardAdInfo<kInterstitial, &InterstitialEvents::OnAdDisplayed>},
    {"OnInterstitialClickedEvent", ForwardAdInfo<kInterstitial, &InterstitialEvents::OnAdClicked>},
    {"OnInterstitialImpressionEvent",
     ForwardAdInfo<kInterstitial, &InterstitialEvents::OnAdImpression, Thread::Current>},
    {"OnInterstitialHiddenEvent", ForwardAdInfo<kInterstitial, &InterstitialEvents::OnAdHidden>},
    {"OnRewardedAdLoadedEvent", ForwardAdInfo<kRewarded, &RewardedEvents::OnAdLoaded>},
    {"OnRewardedAdLoadFailedEvent", ForwardLoadFailure<kRewarded>},
    {"OnRewardedAdDisplayedEvent", ForwardAdInfo<kRewarded, &RewardedEvents::OnAdDisplayed>},
    {"OnRewardedAdClickedEvent", ForwardAdInfo<kRewarded, &RewardedEvents::OnAdClicked>},
    {"OnRewardedAdImpressionEvent", ForwardAdInfo<kRewarded, &RewardedEvents::OnAdImpression, Thread::Current>},
    {"OnRewardedAdHiddenEvent", ForwardRewardedHidden},
};

}  // namespace

std::string OstrelSdkUtils::GetStringFromDictionary(const Json& values, std::string_view key,
                                                    const std::string& fallback) {
    return values[key].IsNull() ? fallback : values[key].Text();
}

bool OstrelSdkUtils::GetBoolFromDictionary(const Json& values, std::string_view key, bool fallback) {
    return TryParseBool(values[key].Text()).value_or(fallback);
}

int OstrelSdkUtils::GetIntFromDictionary(const Json& values, std::string_view key, int fallback) {
    // "12.0" and "1e2" are whole numbers too.
    const double number = GetDoubleFromDictionary(values, key, fallback);
    // A fraction gives the fallback and is not rounded: "12.5" truncates to 12, which differs from
    // 12.5.
    return number == TruncateToInt(number) ? TruncateToInt(number) : fallback;
}

double OstrelSdkUtils::GetDoubleFromDictionary(const Json& values, std::string_view key, double fallback) {
    // Commas are dropped as thousands separators, so "1,234.5" reads as 1234.5.
    return TryParseDouble(Replace(values[key].Text(), ",", "")).value_or(fallback);
}

// "name" is also the member ForwardEvent routes by, so Name holds the event's name, such as
// "OnInterstitialLoadedEvent".
OstrelAdInfo::OstrelAdInfo(const Json& event)
    : Name(OstrelSdkUtils::GetStringFromDictionary(event, "name")),
      Id(OstrelSdkUtils::GetStringFromDictionary(event, "id")),
      AdFormat(OstrelSdkUtils::GetStringFromDictionary(event, "adFormat")),
      Revenue(OstrelSdkUtils::GetDoubleFromDictionary(event, "revenue", 0)),
      CreativeId(OstrelSdkUtils::GetStringFromDictionary(event, "creativeId")) {}

std::string OstrelAdInfo::ToString() const {
    return Format("[OstrelAdInfo: name={0}, id={1}, adFormat={2}, revenue={3}, creativeId={4}]", Name, Id, AdFormat,
                  Revenue, CreativeId);
}

OstrelErrorInfo::OstrelErrorInfo(const Json& event)
    : Code(OstrelSdkUtils::GetIntFromDictionary(event, "errorCode", -1)),
      Message(OstrelSdkUtils::GetStringFromDictionary(event, "errorMessage")) {}

std::string OstrelErrorInfo::ToString() const {
    return Format("[ErrorInfo code: {0}, message: {1}]", Code, Message);
}

void OstrelSdkCallbacks::ForwardEvent(const std::string& propsStr) {
    const Json event = Json::Parse(propsStr);
    // Catches text that is valid JSON but not an object, such as a list.
    if (!event.IsObject()) return OstrelLogger::LogError("Failed to forward event due to invalid event data");
    const std::string name = OstrelSdkUtils::GetStringFromDictionary(event, "name");
    if (name.empty()) return OstrelLogger::LogError("Event name is missing in the forwarded event data");

    const auto route = std::ranges::find(kRoutes, name, &Route::name);
    if (route == std::end(kRoutes)) return OstrelLogger::LogWarning("Unknown Ostrel Ads event fired: " + name);
    route->forward(name, event);
}

void OstrelMainThreadExecutor::InitializeIfNeeded() {
    // OnDisable clears the reference, so a later call creates a new executor. The queue lives
    // outside the object, and actions still waiting pass to the new one.
    if (instance) return;
    instance = Object::Create(kExecutorName, Scenes::KeptRoot())->Add<OstrelMainThreadExecutor>();
    mainThread = std::this_thread::get_id();
}

bool OstrelMainThreadExecutor::IsMainThread() {
    return mainThread.load() == std::this_thread::get_id();
}

void OstrelMainThreadExecutor::Execute(Action action) {
    if (!action) return;
    // Runs ahead of anything still queued, so order is kept only among actions queued from other
    // threads.
    if (IsMainThread()) return SafeInvoke(action);
    const std::scoped_lock lock(queueLock);
    eventQueue.push_back(std::move(action));
    isQueueEmpty = false;
}

void OstrelMainThreadExecutor::Update() {
    // An action pushed just after this check waits for the next frame.
    if (isQueueEmpty) return;
    std::vector<Action> actions;
    {
        const std::scoped_lock lock(queueLock);
        // Takes the whole batch and frees the lock before running it, so other threads can queue
        // while handlers work. What they add runs in a later Update.
        actions.swap(eventQueue);
        isQueueEmpty = true;
    }
    for (const Action& action : actions) SafeInvoke(action);
}

}  // namespace zolvane
