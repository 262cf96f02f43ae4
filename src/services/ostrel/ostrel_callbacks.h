#pragma once

#include <mutex>

#include "foundation/prelude.h"

namespace zolvane {

/// Reads the members of a plugin event, forgiving: what is absent, null or unreadable gives the default.
struct OstrelSdkUtils {
    static std::string GetStringFromDictionary(const Json& values, std::string_view key,
                                               const std::string& fallback = "");
    static bool GetBoolFromDictionary(const Json& values, std::string_view key, bool fallback);
    static int GetIntFromDictionary(const Json& values, std::string_view key, int fallback);
    static double GetDoubleFromDictionary(const Json& values, std::string_view key, double fallback);
};

struct OstrelAdInfo {
    explicit OstrelAdInfo(const Json& event);
    std::string ToString() const;

    std::string Name;
    std::string Id;
    std::string AdFormat;
    double Revenue;
    std::string CreativeId;
};

struct OstrelErrorInfo {
    explicit OstrelErrorInfo(const Json& event);
    std::string ToString() const;

    int Code;
    std::string Message;
};

/// A list of handlers that one thread may change while another calls them. Each has a name, by which it is removed.
template <class... Args>
class OstrelEvent {
public:
    struct Handler {
        std::string name;
        std::function<void(const Args&...)> call;
    };

    void Add(std::string name, std::function<void(const Args&...)> call) {
        const std::scoped_lock lock(mutex);
        handlers.push_back({std::move(name), std::move(call)});
    }
    void Remove(std::string_view name) {
        const std::scoped_lock lock(mutex);
        std::erase_if(handlers, [&](const Handler& handler) { return handler.name == name; });
    }
    /// A copy, to be called outside the lock.
    std::vector<Handler> Handlers() const {
        const std::scoped_lock lock(mutex);
        return handlers;
    }

private:
    mutable std::mutex mutex;
    std::vector<Handler> handlers;
};

/// The plugin's events. Impressions are heard on the plugin's thread, all others on the main one.
class OstrelSdkCallbacks {
public:
    template <class... HiddenArgs>
    struct AdEvents {
        OstrelEvent<OstrelAdInfo> OnAdLoaded;
        OstrelEvent<OstrelErrorInfo> OnAdLoadFailed;
        OstrelEvent<OstrelAdInfo> OnAdDisplayed;
        OstrelEvent<OstrelAdInfo> OnAdClicked;
        OstrelEvent<OstrelAdInfo> OnAdImpression;
        OstrelEvent<HiddenArgs...> OnAdHidden;
    };

    /// With whether it succeeded.
    static inline OstrelEvent<bool> OnSdkInitialized;
    static inline AdEvents<OstrelAdInfo> Interstitial;
    /// Its OnAdHidden also says whether to reward the player.
    static inline AdEvents<bool, OstrelAdInfo> Rewarded;

    /// Throws for text that is not JSON.
    static void ForwardEvent(const std::string& propsStr);
};

/// Carries the plugin's events over to the main thread. Until it exists they wait in its queue.
class OstrelMainThreadExecutor : public Component {
public:
    static void InitializeIfNeeded();
    static bool IsMainThread();
    /// At once on the main thread; from any other, in a later frame.
    static void Execute(Action action);

private:
    void OnDisable() override { instance = {}; }
    void Update() override;

    static inline Ref<OstrelMainThreadExecutor> instance;
};

}  // namespace zolvane
