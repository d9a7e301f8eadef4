#pragma once
// Ad formats; the number leads an ad's unique id.
enum class AdFormat { Banners = 1, Interstitials = 2, OfferWalls = 3, RewardedVideos = 4 };
