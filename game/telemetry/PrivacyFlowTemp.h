#pragma once
// The host of one of the privacy flow's start-up downloads: a scene object of its own that the
// download destroys when it ends.
#include "engine/core/Component.h"

class PrivacyFlowTemp : public engine::Component {};
