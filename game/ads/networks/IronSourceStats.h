#pragma once
// The revenue statistics of one mediation network; dormant (every value stays zero).
#include "ads/networks/RevenueStats.h"

namespace Common::Modules {

class IronSourceStats : public RevenueStats<IronSourceStats> {};

} // namespace Common::Modules
