// The files the desktop's partner stand-ins read from the data folder, as a hostile or damaged folder
// could hold them: "OfferWall.json", "SurveyWall.json", "NativeAds.json" and "notifications.json". Each
// input is written as the file and read by its service; whatever it holds, the numbers that reach the
// game stay in their ranges.
#include "FuzzSupport.h"

#include "economy/Currency.h"

#include "engine/io/Files.h"

#include "platform/nativeads/NativeAdsSettings.h"
#include "platform/notifications/LocalNotificationService.h"
#include "platform/offerwall/LocalOfferWallService.h"
#include "platform/surveywall/LocalSurveyWallService.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <string>

namespace {

std::filesystem::path Written(const char* name, std::string_view text) {
    const auto file = fuzz::ScratchFolder() / name;
    if (!engine::Files::WriteText(file, std::string(text))) fuzz::Fail("the scratch file can't be written");
    return file;
}

void OfferWall(std::string_view text) {
    platform::LocalOfferWallService wall(Written("OfferWall.json", text));
    platform::OfferWallHandlers handlers;
    handlers.balance = [](const std::string&, int balance) {
        if (balance < 0) fuzz::Fail("a negative offer-wall balance");
    };
    wall.SetHandlers(std::move(handlers));
    wall.GetCurrencyBalance();
    wall.SpendCurrency(1);
    wall.FrameTick();
}

void SurveyWall(std::string_view text) {
    platform::LocalSurveyWallService wall(Written("SurveyWall.json", text));
    platform::SurveyWallHandlers handlers;
    handlers.rewardCollection = [](const std::vector<platform::SurveyReward>& rewards) {
        for (const auto& reward : rewards)
            if (reward.amount < 0 || reward.amount > Currency::MaxGrant)
                fuzz::Fail("a survey reward out of range");
    };
    wall.SetHandlers(std::move(handlers));
    // Configured, the wall hands over the waiting rewards once it is ready.
    wall.Configure("token");
    for (int i = 0; i <= platform::LocalSurveyWallService::ReadyFrames; ++i)
        wall.FrameTick();
    wall.SetUniqueUserIdentifier("player");
}

void NativeAds(std::string_view text) {
    const auto settings = platform::NativeAdsSettings::Read(Written("NativeAds.json", text));
    for (double share : {settings.bannerFill, settings.interstitialFill, settings.rewardedVideoFill,
                         settings.failedShowShare})
        if (!(share >= 0 && share <= 1)) fuzz::Fail("an advert share outside 0 to 1");
    for (double seconds : {settings.loadSeconds, settings.advertSeconds, settings.bannerRefreshSeconds})
        if (!std::isfinite(seconds) || seconds < 0) fuzz::Fail("an advert time that is no time");
    (void)settings.Describe();
}

void Notifications(std::string_view text) {
    const auto file = Written("notifications.json", text);
    platform::LocalNotificationService service(file, 1);
    platform::LocalNotification added;
    added.fireTime = engine::DateTime::Now();
    const int id = service.SendNotification(added, "channel");
    for (const auto& entry : service.Entries())
        if (entry.id != id && entry.id == std::numeric_limits<int>::max())
            fuzz::Fail("a listed notification at the largest id");
    // What it wrote is read again as the same list.
    platform::LocalNotificationService again(file);
    if (again.Entries().size() != service.Entries().size()) fuzz::Fail("notifications lost on a rewrite");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Quiet();
    if (size == 0) return 0;
    const auto text = fuzz::Text(data + 1, size - 1);
    switch (data[0] % 4) {
    case 0:
        OfferWall(text);
        break;
    case 1:
        SurveyWall(text);
        break;
    case 2:
        NativeAds(text);
        break;
    default:
        Notifications(text);
        break;
    }
    return 0;
}
