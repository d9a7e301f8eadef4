#pragma once
// What an advert's impression earned, as the SDK reported it.
#include <optional>
#include <string>

class ImpressionData {
public:
    ImpressionData(std::optional<double> revenue, std::string currency, std::string adUnit,
                   std::string mediation)
        : revenue_(revenue), currency_(std::move(currency)), adUnit_(std::move(adUnit)),
          mediation_(std::move(mediation)) {}

    std::optional<double> RevenueAmount() const { return revenue_; }
    const std::string& RevenueCurrency() const { return currency_; }
    const std::string& AdUnit() const { return adUnit_; }
    // The mediation recorded at start when the impression arrived.
    const std::string& MediationName() const { return mediation_; }

private:
    std::optional<double> revenue_;
    std::string currency_;
    std::string adUnit_;
    std::string mediation_;
};
