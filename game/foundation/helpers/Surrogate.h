#pragma once
// A plain host for routines of code that has no component of its own (or whose component may hide).
#include "engine/core/Component.h"

namespace Toolbox {

class Surrogate : public engine::Component {};

} // namespace Toolbox
