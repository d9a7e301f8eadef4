#pragma once
// The language choice: five toggles, the run's language on. Choosing another stores it for the next
// start and shows, in the running language, that the change comes then; choosing the running one
// again hides that notice.
#include "ui/UIPopup.h"

#include "engine/app/SystemLanguage.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <vector>

class UILanguagePopup : public UIPopup {
public:
    engine::Ref<engine::Toggle> english;
    engine::Ref<engine::Toggle> german;
    engine::Ref<engine::Toggle> french;
    engine::Ref<engine::Toggle> italian;
    engine::Ref<engine::Toggle> spanish;
    // The notice that the change applies from the next start.
    engine::Ref<engine::Text> info2;

    void OnToggleEnglish(bool isOn) { OnToggle(engine::SystemLanguage::English, isOn); }
    void OnToggleGerman(bool isOn) { OnToggle(engine::SystemLanguage::German, isOn); }
    void OnToggleFrench(bool isOn) { OnToggle(engine::SystemLanguage::French, isOn); }
    void OnToggleItalian(bool isOn) { OnToggle(engine::SystemLanguage::Italian, isOn); }
    void OnToggleSpanish(bool isOn) { OnToggle(engine::SystemLanguage::Spanish, isOn); }

    template <class V> void Fields(V& v) {
        v("english", english);
        v("german", german);
        v("french", french);
        v("italian", italian);
        v("spanish", spanish);
        v("info2", info2);
    }

    void Start() override;
    void OnDestroy() override;

private:
    void OnToggle(engine::SystemLanguage language, bool isOn);

    struct Wired {
        engine::Ref<engine::Toggle> toggle;
        engine::EventToken token;
    };
    std::vector<Wired> wired;
};
