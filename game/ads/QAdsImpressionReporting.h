#pragma once
// Sends the revenue of each advert impression to attribution and to analytics, in the currency the
// network reported ("USD" when it reported none).
#include "adclient/ImpressionData.h"

#include <string>

namespace Common::QADS {

class QAdsImpressionReporting {
public:
    static constexpr const char* LogPrefix = "[Q-Ads][Impression Reporting] ";

    void ReportImpressionData(const std::string& adType, const std::string& network,
                              const ImpressionData& data);
};

} // namespace Common::QADS
