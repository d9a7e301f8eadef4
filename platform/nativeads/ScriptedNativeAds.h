#pragma once
// The native ads SDK for tests: per unique id the test sets what each call answers and how the ad's
// life goes on (loaded from a network, failed, never; shown with an impression and a reward, dismissed
// at once or on command; show failed), how the start ends, after how many frames each answer comes and
// which thread brings it. Any event can also be sent for any id, in any order. Every call is recorded
// with its frame and calling thread.
//
// Answers owed are delivered at the start of their frame (before the game's updates) from the chosen
// worker, and the frame waits until they are.
#include "platform/nativeads/NativeAdsAdEvent.h"
#include "platform/nativeads/NativeAdsCallbackQueue.h"
#include "platform/nativeads/NativeAdsService.h"

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace engine {
class Player;
}

namespace platform {

class ScriptedNativeAds : public NativeAdsService {
public:
    struct Call {
        std::string name;              // the SDK's call name, "loadAd"
        std::vector<std::string> args; // as text, in order; "null" for an absent value
        std::int64_t frame = 0;
        std::thread::id thread;
    };

    enum class StartOutcome { Completes, Fails, Never, AlreadyStarted };
    struct Start {
        StartOutcome outcome = StartOutcome::Completes;
        std::string error = "Mediation failed to start";
        int delayFrames = 1;
        NativeAdsThread thread = NativeAdsThread::Worker;
        bool answer = true; // what "startMediation" answers; false sends nothing
    };

    enum class LoadOutcome { Loaded, Failed, Never };
    struct Load {
        bool answer = true; // what "loadAd" answers; false sends nothing
        LoadOutcome outcome = LoadOutcome::Loaded;
        std::string network = "TestNetwork";
        std::string error = "No fill";
        int delayFrames = 1;
        NativeAdsThread thread = NativeAdsThread::Worker;
    };

    enum class ShowOutcome { Shown, Failed, Never };
    struct Show {
        bool answer = true; // what "showAd" / "showBanner" answers; false sends nothing
        ShowOutcome outcome = ShowOutcome::Shown;
        std::string network = "TestNetwork";
        std::string error = "Show failed";
        bool impression = true;
        std::optional<double> revenue = 0.02; // absent: the network reported none
        std::string currency = "USD";
        std::optional<double> reward; // a rewarded notice with this amount
        std::string rewardProduct = "coins";
        bool dismissOnCommand = false; // else the dismissal follows in the same delivery
        int delayFrames = 1;
        NativeAdsThread thread = NativeAdsThread::Worker;
    };

    // The frame hook goes on this player (the current one when null).
    explicit ScriptedNativeAds(engine::Player* player = nullptr);
    ~ScriptedNativeAds() override;

    void SetStart(Start start);
    void SetLoad(const std::string& id, Load load);
    void SetShow(const std::string& id, Show show);
    // What a bool call ("isReady", "hideBanner", "removeBanner") answers for the id; by default
    // "isReady" answers whether a load was delivered since the last show, the others true.
    void SetAnswer(const std::string& call, const std::string& id, bool answer);
    // Dismisses the shown ad of a show scripted with dismissOnCommand.
    void Dismiss(const std::string& id, int delayFrames = 1,
                 NativeAdsThread thread = NativeAdsThread::Worker);
    // Sends any event (unknown ids, out of order) to the shared ad receiver.
    void Send(NativeAdsAdEvent event, int delayFrames = 1, NativeAdsThread thread = NativeAdsThread::Worker);

    std::vector<Call> Calls() const;
    std::vector<Call> CallsNamed(const std::string& name) const;
    std::thread::id WorkerId(NativeAdsThread thread) { return queue_.WorkerId(thread); }
    // The receiver handed to "createAd", for tests that call it from threads of their own.
    std::shared_ptr<NativeAdsAdEventCallback> EventCallback() const;
    std::size_t PendingAnswers() const { return queue_.Pending(); }

    void setUserId(const std::string& userId) override;
    void setLoggingDebug(bool enabled) override;
    bool isInitialized() override;
    void setSegment(const std::optional<std::string>& name,
                    const std::optional<NativeAdsMap>& segments) override;
    void setTestMode(const std::vector<std::string>& deviceIds) override;
    void showMediationDebugger() override;
    void setGDPRDataProtection(bool consent) override;
    void setDoNotSellDataProtection(bool consent) override;
    bool startMediation(std::shared_ptr<NativeAdsInitialisationCallback> callback, int mediation,
                        int childrenProtection, const std::optional<std::string>& appKey, int contentRating,
                        const std::vector<std::string>& interstitialPreloadIds,
                        const std::vector<std::string>& rewardedVideoPreloadIds,
                        const std::optional<std::string>& segmentName,
                        const std::optional<NativeAdsMap>& segments) override;

    bool isReady(const std::string& id) override;
    void createAd(const std::string& id, std::shared_ptr<NativeAdsAdEventCallback> callback) override;
    bool loadAd(const std::string& id) override;
    bool showAd(const std::string& id, const std::string& entryPoint,
                const std::optional<NativeAdsMap>& rewardToken) override;
    bool showBanner(const std::string& id, const std::string& entryPoint, int position, float maxWidth,
                    float maxHeight) override;
    bool hideBanner(const std::string& id) override;
    bool removeBanner(const std::string& id) override;
    void destroyAd(const std::string& id) override;

    // Text forms used in the call log.
    static std::string Text(const std::optional<std::string>& value);
    static std::string Text(const std::optional<NativeAdsMap>& map);
    static std::string Text(const std::vector<std::string>& list);

private:
    void Record(std::string name, std::vector<std::string> args);
    bool Answer(const std::string& call, const std::string& id, bool fallback) const;
    void Queue(int delayFrames, NativeAdsThread thread, NativeAdsAdEvent event);
    bool StartShow(const std::string& id, const std::string& entryPoint);

    mutable std::mutex mutex_;
    std::vector<Call> calls_;
    Start start_;
    bool started_ = false;
    std::map<std::string, Load> loads_;
    std::map<std::string, Show> shows_;
    std::map<std::pair<std::string, std::string>, bool> answers_;
    std::map<std::string, bool> ready_;
    std::map<std::string, std::string> shownEntryPoint_;
    std::shared_ptr<NativeAdsAdEventCallback> eventCallback_;
    std::shared_ptr<NativeAdsInitialisationCallback> startCallback_;

    engine::Player* player_ = nullptr;
    std::uint64_t hook_ = 0;
    NativeAdsCallbackQueue queue_;
};

} // namespace platform
