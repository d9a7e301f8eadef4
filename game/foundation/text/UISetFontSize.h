#pragma once
// Sets the font size of its object's text for the run's language when it wakes, then removes itself.
#include "engine/app/SystemLanguage.h"
#include "engine/core/Component.h"

#include <vector>

class UISetFontSize : public engine::Component {
public:
    struct LocalisationSetting {
        engine::SystemLanguage language = engine::SystemLanguage::Unknown;
        int fontSize = 0;
    };
    std::vector<LocalisationSetting> settings;

    void Awake() override;
};
