// The desktop stand-ins of the location service and the consent SDK.
#include "platform/consent/LocalConsentService.h"
#include "platform/geolocation/LocalGeolocationService.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

using namespace platform;

namespace {

// Polls once and gives nothing both for an answer that is still pending and for a failed one. The
// lookups below therefore have to be ready at the first poll.
std::optional<std::string> Body(HttpsDownload::Poll poll) {
    auto result = poll();
    if (!result || !result->ok) return std::nullopt;
    return result->body;
}

TEST(LocalGeolocationService, AnswersTheOptionInTheServiceForm) {
    // An empty address selects the answer built from the option: US-CA splits at the hyphen into
    // code and region. Without a hyphen, as in DE, the region is present but empty.
    EXPECT_EQ(nlohmann::json::parse(*Body(LocalGeolocationService("US-CA").Lookup(""))),
              nlohmann::json::parse(R"({"country": {"code": "US", "region": "CA"}})"));
    EXPECT_EQ(nlohmann::json::parse(*Body(LocalGeolocationService("DE").Lookup("")))["country"]["region"],
              "");
    EXPECT_FALSE(Body(LocalGeolocationService("none").Lookup("")));
    EXPECT_EQ(LocalGeolocationService("none").Country(), std::nullopt);
    // A configured address is fetched, and only over https.
    auto refused = LocalGeolocationService("US").Lookup("http://geo.example/where")();
    // The result must be in already and be a failure; an empty optional would only mean that the
    // lookup is still running.
    ASSERT_TRUE(refused);
    EXPECT_FALSE(refused->ok);

    // Two capital letters for the country, then optionally one hyphen and a region, which may be
    // longer than two letters, as in ENG.
    for (const char* good : {"US", "US-CA", "GB-ENG", "none"})
        EXPECT_TRUE(LocalGeolocationService::IsValidOption(good)) << good;
    for (const char* bad : {"", "U", "USA", "US-", "-CA", "US CA", "US-CA-X"})
        EXPECT_FALSE(LocalGeolocationService::IsValidOption(bad)) << bad;
    // The region is the part between the underscore and the dot; a locale without an underscore
    // gives empty text.
    EXPECT_EQ(LocalGeolocationService::LocaleRegion("de_DE.UTF-8"), "DE");
    EXPECT_EQ(LocalGeolocationService::LocaleRegion("C.UTF-8"), "");
}

TEST(LocalConsentService, FormOnlyInTheRegionAndTheAnswerIsKept) {
    auto file = std::filesystem::temp_directory_path() /
                ("consent-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + ".json");
    std::filesystem::remove(file);
    int shown = 0;
    // Stands in for the form and answers no at once, so showing the form is finished before the
    // call returns. The presenter is static and refers to shown, so it is cleared at the end.
    LocalConsentService::SetPresenter([&shown](std::function<void(bool)> answer) {
        ++shown;
        answer(false);
    });

    LocalConsentService outside(file, "US");
    outside.RequestConsentInfoUpdate({});
    EXPECT_EQ(outside.GetConsentStatus(), ConsentStatus::NotRequired);
    outside.LoadAndShowConsentFormIfRequired({});
    EXPECT_EQ(shown, 0);

    // Uses the same file as the service above and still needs an answer, so a run outside the
    // region must not store one.
    LocalConsentService germany(file, "DE");
    germany.RequestConsentInfoUpdate({});
    EXPECT_EQ(germany.GetConsentStatus(), ConsentStatus::Required);
    EXPECT_EQ(germany.GetPrivacyOptionsRequirementStatus(), PrivacyOptionsRequirementStatus::Required);
    // Starts with a text so that an empty value afterwards proves the callback ran and reported no
    // error.
    std::optional<std::string> error = "not called";
    germany.LoadAndShowConsentFormIfRequired([&error](std::optional<std::string> e) { error = e; });
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(error);
    // A refusal is an answer: the optional holds false, which differs from holding nothing, and
    // the next run counts it as obtained.
    EXPECT_EQ(germany.Choice(), false);

    // The next launch reads the answer back and shows no form.
    LocalConsentService again(file, "DE");
    again.RequestConsentInfoUpdate({});
    EXPECT_EQ(again.GetConsentStatus(), ConsentStatus::Obtained);
    EXPECT_EQ(again.Choice(), false);

    // The file's debug geography overrides the country.
    std::ofstream(file) << R"({"debugGeography": "NotEEA"})";
    LocalConsentService debug(file, "DE");
    debug.RequestConsentInfoUpdate({});
    EXPECT_EQ(debug.GetConsentStatus(), ConsentStatus::NotRequired);

    LocalConsentService::SetPresenter({});
    std::filesystem::remove(file);
}

} // namespace
