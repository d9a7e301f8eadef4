#pragma once
// An empty component of the panel's module: no members and no page, so the panel never lists it.
#include "engine/core/Component.h"

class GameplayRecordingControlPanel : public engine::Component {};
