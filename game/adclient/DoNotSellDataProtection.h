/*
 * Carries one consent flag, fixed at construction; its type tells StartMediation which consent to
 * send.
 */
#pragma once
// The player's do-not-sell consent.
#include "adclient/IDataProtection.h"

class DoNotSellDataProtection : public IDataProtection {
public:
    explicit DoNotSellDataProtection(bool consent) : consent_(consent) {}
    bool Consent() const { return consent_; }

private:
    bool consent_;
};
