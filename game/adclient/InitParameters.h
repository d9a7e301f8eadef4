/*
 * Collects start-up values in a chained Builder and freezes them into an object whose fields are
 * all const. The private constructor makes Build the way to get a set from raw values. Values that
 * were not set stay empty optionals, so a reader can tell "not given" from a given false or empty
 * list.
 */
#pragma once
// The ad client's start-up parameters, fixed once built.
#include "adclient/ContentRating.h"
#include "adclient/IDataProtection.h"
#include "adclient/QAdsMediation.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The const fields make a set copyable but not assignable: to change a value, build another set.
class InitParameters {
public:
    using Ids = std::optional<std::vector<std::optional<std::string>>>;
    using SegmentMap = std::optional<std::map<std::string, std::optional<std::string>>>;

    // Setters overwrite, so the last call wins, and each returns the builder for chaining.
    class Builder {
    public:
        // A null policy becomes NoDataProtection.
        Builder(QAdsMediation mediation, std::shared_ptr<const IDataProtection> policy);

        Builder& SetAppKey(std::optional<std::string> appKey) {
            _appKey = std::move(appKey);
            return *this;
        }
        Builder& SetChildrenPrivacyProtection(bool enabled) {
            _isChildrenPrivacyProtectionEnabled = enabled;
            return *this;
        }
        Builder& SetContentRating(::ContentRating rating) {
            _contentRating = rating;
            return *this;
        }
        // A missing list, an empty list and a list with empty entries are three different inputs;
        // all are stored as given, so the reader must skip the empty entries.
        Builder& SetInterstitialPreloadAdUnitIds(Ids ids) {
            _interstitialPreloadAdUnitIds = std::move(ids);
            return *this;
        }
        Builder& SetRewardedVideoPreloadAdUnitIds(Ids ids) {
            _rewardedVideoPreloadAdUnitIds = std::move(ids);
            return *this;
        }
        // Sets name and map together: a second call replaces both, and segments from the first are
        // not merged in.
        Builder& SetSegments(std::optional<std::string> segmentName, SegmentMap segments) {
            _segmentName = std::move(segmentName);
            _segments = std::move(segments);
            return *this;
        }
        Builder& SetTestMode(Ids deviceIds) {
            _testModeDeviceIds = std::move(deviceIds);
            return *this;
        }
        // Copies the values; the builder may be used again.
        InitParameters Build() const;

    private:
        QAdsMediation _mediation;
        std::shared_ptr<const IDataProtection> _policy;
        std::optional<std::string> _appKey;
        // Empty until the setter runs; SetChildrenPrivacyProtection(false) therefore yields a
        // present false, not an empty value.
        std::optional<bool> _isChildrenPrivacyProtectionEnabled;
        std::optional<::ContentRating> _contentRating;
        Ids _interstitialPreloadAdUnitIds;
        Ids _rewardedVideoPreloadAdUnitIds;
        std::optional<std::string> _segmentName;
        SegmentMap _segments;
        Ids _testModeDeviceIds;
    };

    const QAdsMediation Mediation;
    const std::shared_ptr<const IDataProtection> Policy;
    const std::optional<std::string> AppKey;
    const std::optional<bool> IsChildrenPrivacyProtectionEnabled;
    // The leading :: is needed because this field has the same name as the type and would hide it
    // inside the class.
    const std::optional<::ContentRating> ContentRating;
    const Ids InterstitialPreloadAdUnitIds;
    const Ids RewardedVideoPreloadAdUnitIds;
    const std::optional<std::string> SegmentName;
    const SegmentMap Segments;
    const Ids TestModeDeviceIds;

private:
    // Takes its arguments by value and moves them into the fields, so the builder's own values are
    // left intact.
    InitParameters(QAdsMediation mediation, std::shared_ptr<const IDataProtection> policy,
                   std::optional<std::string> appKey, std::optional<bool> children,
                   std::optional<::ContentRating> rating, Ids interstitialIds, Ids rewardedIds,
                   std::optional<std::string> segmentName, InitParameters::SegmentMap segments, Ids testIds)
        : Mediation(mediation), Policy(std::move(policy)), AppKey(std::move(appKey)),
          IsChildrenPrivacyProtectionEnabled(children), ContentRating(rating),
          InterstitialPreloadAdUnitIds(std::move(interstitialIds)),
          RewardedVideoPreloadAdUnitIds(std::move(rewardedIds)), SegmentName(std::move(segmentName)),
          Segments(std::move(segments)), TestModeDeviceIds(std::move(testIds)) {}
};
