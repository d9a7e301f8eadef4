#pragma once
// A component of the developers' test scenes that does nothing.
#include "engine/core/Component.h"

class ParseTest : public engine::Component {};
