#pragma once
// The native ad-mediation SDK as the ad client reaches it: the SDK-level calls and the per-ad calls,
// ads addressed by their unique id. Answers come back through the two callback interfaces, from the
// SDK's own threads.
//
// Two implementations: LocalNativeAds (the desktop game; a pretend advert on screen, answers set by
// "NativeAds.json") and ScriptedNativeAds (tests: each answer, delay and delivering thread set by the
// test, every call recorded).
#include "platform/nativeads/NativeAdsAdEventCallback.h"
#include "platform/nativeads/NativeAdsInitialisationCallback.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

using NativeAdsMap = std::map<std::string, std::string>;

class NativeAdsService {
public:
    virtual ~NativeAdsService() = default;

    // ---- SDK ----
    virtual void setUserId(const std::string& userId) = 0;
    virtual void setLoggingDebug(bool enabled) = 0;
    virtual bool isInitialized() = 0;
    // No segments: null on the SDK's side.
    virtual void setSegment(const std::optional<std::string>& name,
                            const std::optional<NativeAdsMap>& segments) = 0;
    virtual void setTestMode(const std::vector<std::string>& deviceIds) = 0;
    virtual void showMediationDebugger() = 0;
    virtual void setGDPRDataProtection(bool consent) = 0;
    virtual void setDoNotSellDataProtection(bool consent) = 0;
    // Children protection: -1 unset, 0 false, 1 true; content rating -1 when unset. The answer is ignored
    // by the client; the start's outcome comes through the callback.
    virtual bool startMediation(std::shared_ptr<NativeAdsInitialisationCallback> callback, int mediation,
                                int childrenProtection, const std::optional<std::string>& appKey,
                                int contentRating, const std::vector<std::string>& interstitialPreloadIds,
                                const std::vector<std::string>& rewardedVideoPreloadIds,
                                const std::optional<std::string>& segmentName,
                                const std::optional<NativeAdsMap>& segments) = 0;

    // ---- Ads ----
    virtual bool isReady(const std::string& id) = 0;
    virtual void createAd(const std::string& id, std::shared_ptr<NativeAdsAdEventCallback> callback) = 0;
    virtual bool loadAd(const std::string& id) = 0;
    virtual bool showAd(const std::string& id, const std::string& entryPoint,
                        const std::optional<NativeAdsMap>& rewardToken) = 0;
    // Position: 0 top left ... 5 bottom centre, 6 bottom right.
    virtual bool showBanner(const std::string& id, const std::string& entryPoint, int position,
                            float maxWidth, float maxHeight) = 0;
    virtual bool hideBanner(const std::string& id) = 0;
    virtual bool removeBanner(const std::string& id) = 0;
    virtual void destroyAd(const std::string& id) = 0;

    // ---- The service the game uses ----
    // The installed service, or null while none is installed.
    static NativeAdsService* Instance();
    // Replaces the installed service (null: none); the old one is destroyed, its threads stopped.
    static void Install(std::unique_ptr<NativeAdsService> service);
};

} // namespace platform
