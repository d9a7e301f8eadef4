#pragma once
// The consent-management SDK: a consent-information update, the consent and privacy-options statuses,
// the consent form (shown only when required, as the privacy flow asks for it, or loaded and then shown,
// as the ad module's consent page does) and the privacy-options form. LocalConsentService is the
// desktop game's, ScriptedConsentService the tests'.
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform {

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };
enum class PrivacyOptionsRequirementStatus { Unknown, NotRequired, Required };

const char* ToString(ConsentStatus status);
const char* ToString(PrivacyOptionsRequirementStatus status);

class ConsentService {
public:
    // An error text, or none.
    using Completion = std::function<void(std::optional<std::string> error)>;

    virtual ~ConsentService() = default;
    // Asks for the player's consent information (not tagged under the age of consent).
    virtual void RequestConsentInfoUpdate(Completion done) = 0;
    virtual ConsentStatus GetConsentStatus() const = 0;
    virtual PrivacyOptionsRequirementStatus GetPrivacyOptionsRequirementStatus() const = 0;
    // The player's answer to the last form: true granted, false denied, none not answered.
    virtual std::optional<bool> Choice() const = 0;
    // Shows the consent form when one is required, else answers at once.
    virtual void LoadAndShowConsentFormIfRequired(Completion dismissed) = 0;
    virtual void ShowPrivacyOptionsForm(Completion dismissed) = 0;
    // Whether the SDK has a consent form for this player; known once an update answered.
    virtual bool IsConsentFormAvailable() const = 0;
    // Loads the consent form; an error text when it can't be loaded.
    virtual void LoadConsentForm(Completion loaded) = 0;
    // Shows the form loaded last, whatever the status; the player's answer becomes the stored one and
    // the status Obtained. An error when no form was loaded or it could not be shown.
    virtual void ShowConsentForm(Completion dismissed) = 0;
    // Forgets the stored consent information.
    virtual void Reset() = 0;

    static ConsentService* Instance();
    static void Install(std::unique_ptr<ConsentService> service);
};

} // namespace platform
