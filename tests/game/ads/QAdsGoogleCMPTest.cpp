#include "game/support/World.h"

#include "game/LogCapture.h"

#include "ads/QAdsGoogleCMP.h"

#include "platform/consent/ScriptedConsentService.h"

#include <gtest/gtest.h>

namespace {

using platform::ConsentStatus;

// The form is shown for a status that asks for one and again for one already answered; never before
// a load, never for the others, never after a failed update.
TEST(QAdsGoogleCMPTest, TheFormShowsOnlyWhenTheStatusCallsForIt) {
    struct Row {
        ConsentStatus status;
        bool updateFails;
        int forms, optionsForms;
    };
    for (Row r : {Row{ConsentStatus::Required, false, 1, 0}, Row{ConsentStatus::Obtained, false, 0, 1},
                  Row{ConsentStatus::NotRequired, false, 0, 0}, Row{ConsentStatus::Unknown, false, 0, 0},
                  Row{ConsentStatus::Required, true, 0, 0}}) {
        SCOPED_TRACE(std::string(platform::ToString(r.status)) + (r.updateFails ? ", update fails" : ""));
        LogCapture quiet;
        auto owned = std::make_unique<platform::ScriptedConsentService>();
        platform::ScriptedConsentService* sdk = owned.get();
        sdk->status = r.status;
        sdk->formAnswer = true;
        if (r.updateFails) sdk->updateError = "offline";
        platform::ConsentService::Install(std::move(owned));
        {
            World world;
            auto* cmp = world.Add<QAdsGoogleCMP>("QAdsGoogleCMP");
            world.Frames(1);
            cmp->ShowForm();
            EXPECT_EQ(sdk->formsShown + sdk->optionsFormsShown, 0) << "nothing before a load";
            cmp->RequestConsentInfoAndMaybeShow();
            for (int i = 0; i < 3; ++i)
                sdk->Step();
            world.Frames(2);
            EXPECT_EQ(sdk->formsShown, r.forms);
            EXPECT_EQ(sdk->optionsFormsShown, r.optionsForms);
        }
        platform::ConsentService::Install(nullptr);
    }
}

} // namespace
