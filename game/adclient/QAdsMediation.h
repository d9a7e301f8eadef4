#pragma once
// The mediation network the native SDK runs.
enum class QAdsMediation { AdMob = 0, AppLovin = 1, IronSource = 2 };
