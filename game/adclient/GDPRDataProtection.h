/*
 * Carries one consent flag, fixed at construction, as a policy handled through its base type.
 */
#pragma once
// The player's GDPR consent.
#include "adclient/IDataProtection.h"

class GDPRDataProtection : public IDataProtection {
public:
    explicit GDPRDataProtection(bool consent) : consent_(consent) {}
    bool Consent() const { return consent_; }

private:
    bool consent_;
};
