#pragma once
// A single-network ad manager kept for its shape only.
#include "foundation/Singleton.h"

class FacebookAudienceNetworkAssistant : public Singleton<FacebookAudienceNetworkAssistant> {};
