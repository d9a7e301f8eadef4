#pragma once
// A phone build's debug component, here without a page: the panel never lists it.
#include "engine/core/Component.h"

#include <string>

namespace Common {

class iOSControlPanel : public engine::Component {
public:
    std::string scheme;
    std::string key;
};

} // namespace Common
