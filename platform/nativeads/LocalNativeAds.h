#pragma once
// The desktop game's native ads SDK: pretend adverts on this machine, as a player would meet them.
// Loads fill by the fill rate of their format after the load time; an interstitial or rewarded show
// puts a full-screen advert on a canvas above every other (project art, "AD", a countdown in digits),
// then a close button ("×"); the reward notice comes as the countdown ends, the dismissal on close. The
// overlay takes its taps itself, so they work while the game's input switch is off. A banner is a
// strip at the requested position and width that reloads every refresh period. Answers come from the
// stand-in's worker thread; each frame hands what is due to it and waits until it is delivered.
#include "platform/nativeads/NativeAdsAdEvent.h"
#include "platform/nativeads/NativeAdsCallbackQueue.h"
#include "platform/nativeads/NativeAdsService.h"
#include "platform/nativeads/NativeAdsSettings.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Vector2.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Player;
class Text;
} // namespace engine

namespace platform {

class LocalNativeAds : public NativeAdsService {
public:
    static constexpr const char* OverlayTemplate = "NativeAds/AdOverlay";
    static constexpr const char* BannerTemplate = "NativeAds/AdBanner";
    static constexpr const char* Network = "LocalAds";

    // The frame hooks go on this player (the current one when null).
    explicit LocalNativeAds(NativeAdsSettings settings = {}, engine::Player* player = nullptr);
    ~LocalNativeAds() override;

    const NativeAdsSettings& Settings() const { return settings_; }
    // The full-screen advert and the banner while they are up (tests, screenshots).
    engine::GameObject* Overlay() const { return overlay_.root.Get(); }
    engine::GameObject* Banner() const { return banner_.root.Get(); }

    void setUserId(const std::string&) override {}
    void setLoggingDebug(bool) override {}
    bool isInitialized() override { return started_; }
    void setSegment(const std::optional<std::string>&, const std::optional<NativeAdsMap>&) override {}
    void setTestMode(const std::vector<std::string>&) override {}
    // A list of the ads and their states, in development builds.
    void showMediationDebugger() override;
    void setGDPRDataProtection(bool) override {}
    void setDoNotSellDataProtection(bool) override {}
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

private:
    enum class AdState { Created, Loading, Ready, Showing, Failed };
    struct Ad {
        AdState state = AdState::Created;
        std::uint64_t loadTicket = 0; // a load superseded by a later one (or a destroy) ends silently
    };
    struct Timed {
        double due;
        std::function<void()> apply;
    };
    struct ShownAdvert {
        std::string id;
        std::string entryPoint;
        bool rewarded = false;
        double endsAt = 0;
        bool closable = false;
        engine::Ref<engine::GameObject> root;
        engine::Ref<engine::Text> countdown;
        engine::Ref<engine::GameObject> close;
    };
    struct BannerStrip {
        std::string id;
        std::string entryPoint;
        int loads = 0;
        double refreshAt = 0;
        engine::Ref<engine::GameObject> root;
    };

    double Now() const;
    // While the banner shows, the screen's safe area leaves out its strip, as a phone keeps the
    // banner's space apart from the app's; the game's canvases lay out in what is left.
    void KeepBannerStripClear();
    bool reservesStrip_ = false;
    void After(double seconds, std::function<void()> apply);
    void Send(NativeAdsAdEvent event);
    NativeAdsAdEvent Event(NativeAdsAdEvent::Kind kind, const std::string& id,
                           const std::string& entryPoint = "") const;
    bool Draw(double& credit, double share);
    double FillOf(const std::string& id) const;

    void OnFrame();
    void OnInput();
    void OpenOverlay(const std::string& id, const std::string& entryPoint);
    void CloseOverlay();
    void SendShown(const std::string& id, const std::string& entryPoint);

    NativeAdsSettings settings_;
    bool started_ = false;
    std::map<std::string, Ad> ads_;
    std::shared_ptr<NativeAdsAdEventCallback> callback_;
    std::vector<Timed> timeline_;
    std::uint64_t tickets_ = 0;
    double fillCredit_[5] = {};
    double failCredit_ = 0;
    ShownAdvert overlay_;
    BannerStrip banner_;
    std::uint64_t debuggerDrawer_ = 0;
    bool closeDebugger_ = false;

    engine::Player* player_ = nullptr;
    std::uint64_t inputHook_ = 0;
    std::uint64_t frameHook_ = 0;
    NativeAdsCallbackQueue queue_;
};

} // namespace platform
