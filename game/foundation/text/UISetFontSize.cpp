/*
 * Applies the first size listed for the run's language, or keeps the authored one when none
 * matches. Localisation::Load must have run before this wakes.
 */
#include "foundation/text/UISetFontSize.h"

#include "foundation/text/Localisation.h"

#include "engine/ui/Text.h"

void UISetFontSize::Awake() {
    if (auto* text = GetComponent<engine::Text>()) {
        for (const auto& setting : settings)
            if (setting.language == Localisation::Language()) {
                text->fontSize = setting.fontSize;
                break;
            }
    }
    engine::Object::Destroy(this);
}
