/*
 * A value object filled through its nested Builder: the setters collect optional parts, Build()
 * settles the defaults, and the result offers read access only. Setters return the builder so that
 * calls can be chained.
 */
#pragma once
// What a show passes to the SDK: the entry point, the rewarded video's token and the banner's layout.
#include "adclient/BannerLayout.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

class ShowParams {
public:
    using RewardToken = std::map<std::string, std::string>;

    class Builder {
    public:
        // Passing nullopt clears an earlier value, so Build() falls back to the default.
        Builder& SetEntryPoint(std::optional<std::string> entryPoint) {
            _entryPointId = std::move(entryPoint);
            return *this;
        }
        Builder& SetRewardToken(std::optional<RewardToken> token) {
            _rewardToken = std::move(token);
            return *this;
        }
        Builder& SetBannerLayout(std::optional<::BannerLayout> layout) {
            _bannerLayout = std::move(layout);
            return *this;
        }
        // No entry point gives the empty text, no layout the default one.
        ShowParams Build() const {
            // Copies the parts, so the builder can be changed and used again. The token stays
            // optional, which keeps "no token" apart from an empty map.
            return ShowParams(_entryPointId.value_or(""), _rewardToken,
                              _bannerLayout.value_or(::BannerLayout()));
        }

    private:
        std::optional<std::string> _entryPointId;
        std::optional<RewardToken> _rewardToken;
        std::optional<::BannerLayout> _bannerLayout;
    };

    ShowParams() = default;
    const std::string& EntryPoint() const { return entryPoint_; }
    const std::optional<RewardToken>& RewardTokenMap() const { return rewardToken_; }
    // The leading :: is needed because this method's name hides the type's inside the class.
    const ::BannerLayout& BannerLayout() const { return bannerLayout_; }

private:
    // Private, yet open to Builder because a nested class may use its outer class's private
    // members.
    ShowParams(std::string entryPoint, std::optional<RewardToken> token, ::BannerLayout layout)
        : entryPoint_(std::move(entryPoint)), rewardToken_(std::move(token)), bannerLayout_(layout) {}

    std::string entryPoint_;
    std::optional<RewardToken> rewardToken_;
    ::BannerLayout bannerLayout_;
};
