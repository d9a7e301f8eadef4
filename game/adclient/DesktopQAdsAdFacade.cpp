/*
 * Forwards each per-ad call to the native ads service, which is looked up anew on each call. With
 * no service installed, the calls that return a bool answer false and the others do nothing.
 * CreateAd is where an ad is tied to the shared event receiver.
 */
#include "adclient/DesktopQAdsAdFacade.h"

#include "adclient/QAdsAdEventCallback.h"

#include "platform/nativeads/NativeAdsService.h"

using platform::NativeAdsService;

std::shared_ptr<QAdsAdEventCallback> DesktopQAdsAdFacade::QadsAdEventCallback() {
    // Built once on first use and shared by all instances of this facade, so ads created through
    // different facades report to the same object.
    static const std::shared_ptr<QAdsAdEventCallback> callback = std::make_shared<QAdsAdEventCallback>();
    return callback;
}

// False means either that the ad isn't ready or that there is no service; the caller can't tell
// which.
bool DesktopQAdsAdFacade::IsReady(const std::string& id) {
    auto* sdk = NativeAdsService::Instance();
    return sdk && sdk->isReady(id);
}

void DesktopQAdsAdFacade::CreateAd(const std::string& id) {
    if (auto* sdk = NativeAdsService::Instance()) sdk->createAd(id, QadsAdEventCallback());
}

bool DesktopQAdsAdFacade::LoadAd(const std::string& id) {
    auto* sdk = NativeAdsService::Instance();
    return sdk && sdk->loadAd(id);
}

bool DesktopQAdsAdFacade::ShowAd(const std::string& id, const std::string& entryPointId,
                                 const std::optional<RewardToken>& rewardToken) {
    auto* sdk = NativeAdsService::Instance();
    // An empty token goes as none.
    std::optional<RewardToken> token = rewardToken && !rewardToken->empty() ? rewardToken : std::nullopt;
    return sdk && sdk->showAd(id, entryPointId, token);
}

// The position crosses as its enum number, so BOTTOM_CENTER goes as 5; renumbering BannerPosition
// would change what the service receives.
bool DesktopQAdsAdFacade::ShowBanner(const std::string& id, const std::string& entryPointId,
                                     const BannerLayout& layout) {
    auto* sdk = NativeAdsService::Instance();
    return sdk && sdk->showBanner(id, entryPointId, static_cast<int>(layout.position), layout.maxWidth,
                                  layout.maxHeight);
}

bool DesktopQAdsAdFacade::HideBanner(const std::string& id) {
    auto* sdk = NativeAdsService::Instance();
    return sdk && sdk->hideBanner(id);
}

bool DesktopQAdsAdFacade::RemoveBanner(const std::string& id) {
    auto* sdk = NativeAdsService::Instance();
    return sdk && sdk->removeBanner(id);
}

void DesktopQAdsAdFacade::DestroyAd(const std::string& id) {
    if (auto* sdk = NativeAdsService::Instance()) sdk->destroyAd(id);
}
