#include "game/support/World.h"

#include "game/LogCapture.h"

#include "ads/QAdsGoogleCMP.h"

#include "platform/consent/ScriptedConsentService.h"

#include <gtest/gtest.h>

namespace {

using platform::ConsentStatus;

// The whole chain against the consent SDK: the form is loaded only when the SDK has one, shown only for
// a status that asks for one or one already answered, and the player's answer is the one the SDK keeps.
TEST(QAdsGoogleCMPTest, TheFormLoadsWhenAvailableAndShowsWhenTheStatusCallsForIt) {
    struct Row {
        const char* name;
        ConsentStatus status;
        bool available;
        std::optional<bool> answer; // granted, declined; none: the form fails to show
        std::optional<std::string> loadError, updateError;
        int loads, shows;
        std::optional<bool> choice; // what the SDK keeps afterwards (an earlier answer was "granted")
    };
    const Row rows[] = {
        {"required, granted", ConsentStatus::Required, true, true, {}, {}, 1, 1, true},
        {"required, declined", ConsentStatus::Required, true, false, {}, {}, 1, 1, false},
        {"answered before, changed", ConsentStatus::Obtained, true, false, {}, {}, 1, 1, false},
        {"required, the form fails", ConsentStatus::Required, true, std::nullopt, {}, {}, 1, 1, true},
        {"not required", ConsentStatus::NotRequired, true, false, {}, {}, 1, 0, true},
        {"unknown", ConsentStatus::Unknown, true, false, {}, {}, 1, 0, true},
        {"no form available", ConsentStatus::Required, false, false, {}, {}, 0, 0, true},
        {"load error", ConsentStatus::Required, true, false, "no fill", {}, 1, 0, true},
        {"update error", ConsentStatus::Required, true, false, {}, "offline", 0, 0, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        LogCapture log;
        auto owned = std::make_unique<platform::ScriptedConsentService>();
        platform::ScriptedConsentService* sdk = owned.get();
        sdk->status = r.status;
        sdk->formAvailable = r.available;
        sdk->formAnswer = r.answer;
        sdk->choice = true;
        sdk->loadError = r.loadError;
        sdk->updateError = r.updateError;
        sdk->updateAfterSteps = 2;
        platform::ConsentService::Install(std::move(owned));
        {
            World world;
            auto* cmp = world.Add<QAdsGoogleCMP>("QAdsGoogleCMP");
            world.Frames(1);
            cmp->ShowForm();
            EXPECT_EQ(sdk->formsShown, 0) << "nothing before a load";
            cmp->RequestConsentInfoAndMaybeShow();
            EXPECT_EQ(sdk->formsLoaded, 0) << "the update answers first";
            for (int i = 0; i < 3; ++i)
                sdk->Step();
            world.Frames(2);
            EXPECT_EQ(sdk->formsLoaded, r.loads);
            EXPECT_EQ(sdk->formsShown, r.shows);
            EXPECT_EQ(sdk->choice, r.choice);
            EXPECT_EQ(cmp->FormLoaded(), r.loads == 1 && !r.loadError);
            const std::string loadLine = "[Q-Ads][Consent (Google CMP)]  UMP Load error: no fill";
            EXPECT_EQ(log.Contains(loadLine), r.loadError.has_value());
            EXPECT_EQ(log.Count(engine::LogType::Error), r.loadError ? 1 : 0)
                << "only a load error is logged";
            if (r.shows == 1) {
                // A second showing goes through the same loaded form.
                cmp->ShowForm();
                EXPECT_EQ(sdk->formsShown, 2);
            }
        }
        platform::ConsentService::Install(nullptr);
    }
}

} // namespace
