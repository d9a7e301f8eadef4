/*
 * Normalises one impression's revenue data and passes it to attribution first, then to analytics,
 * skipping whichever service has no instance.
 */
#include "ads/QAdsImpressionReporting.h"

#include "ads/DevLog.h"
#include "telemetry/AF.h"
#include "telemetry/FrbsAnalytics.h"

#include <exception>

namespace Common::QADS {

void QAdsImpressionReporting::ReportImpressionData(const std::string& adType, const std::string& network,
                                                   const ImpressionData& data) {
    // An impression without a revenue amount is still reported, with 0.
    const double revenue = data.RevenueAmount().value_or(0.0);
    // The currency the network paid in; dollars when it didn't say.
    const std::string currency = data.RevenueCurrency().empty() ? "USD" : data.RevenueCurrency();
    // An exception from attribution is caught here so that analytics still receives the
    // impression.
    try {
        if (AF* af = AF::Instance())
            af->LogAdRevenueAPI(adType, network, revenue, currency, data.AdUnit(), "Default");
    } catch (const std::exception& e) {
        QAdsHelper::DevLog::E(std::string(LogPrefix) + "Attribution report failed: " + e.what());
    }
    if (FrbsAnalytics* analytics = FrbsAnalytics::Instance())
        analytics->LogEventAdImpression("QADS", adType, network, data.AdUnit(), currency, revenue);
}

} // namespace Common::QADS
