#pragma once
// A network start-up component kept for its shape only.
#include "foundation/BaseSceneComponent.h"

class EngineAdsAutoInit : public BaseSceneComponent {};
