#pragma once
// No policy: nothing is sent to the SDK.
#include "adclient/IDataProtection.h"

class NoDataProtection : public IDataProtection {};
