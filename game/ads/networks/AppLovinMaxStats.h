#pragma once
// The revenue statistics of one mediation network; dormant (every value stays zero).
#include "ads/networks/RevenueStats.h"

namespace Common::Modules {

class AppLovinMaxStats : public RevenueStats<AppLovinMaxStats> {};

} // namespace Common::Modules
