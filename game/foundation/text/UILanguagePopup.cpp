/*
 * Ties five toggles to the player's language choice. Start shows the running language on them
 * before subscribing, and keeps each subscription's token so that OnDestroy can undo it. In
 * between, OnToggle stores each choice and shows or hides the notice.
 */
#include "foundation/text/UILanguagePopup.h"

#include "foundation/text/Localisation.h"
#include "foundation/text/StringTable.h"

#include "engine/core/GameObject.h"

using engine::SystemLanguage;

void UILanguagePopup::Start() {
    UIPopup::Start();
    const std::pair<engine::Ref<engine::Toggle>*, SystemLanguage> toggles[] = {
        {&english, SystemLanguage::English}, {&german, SystemLanguage::German},
        {&french, SystemLanguage::French},   {&italian, SystemLanguage::Italian},
        {&spanish, SystemLanguage::Spanish},
    };
    for (const auto& [toggle, language] : toggles) {
        engine::Toggle* t = toggle->Get();
        if (!t) continue;
        // Set quietly: showing the popup's state is not a choice.
        t->SetIsOnWithoutNotify(language == Localisation::Language());
        const SystemLanguage lang = language;
        wired.push_back(
            {*toggle, t->onValueChanged.Subscribe([this, lang](bool isOn) { OnToggle(lang, isOn); })});
    }
    if (info2) info2->gameObject()->SetActive(false);
}

void UILanguagePopup::OnDestroy() {
    for (auto& w : wired)
        if (engine::Toggle* t = w.toggle.Get()) t->onValueChanged.Unsubscribe(w.token);
    wired.clear();
    UIPopup::OnDestroy();
}

void UILanguagePopup::OnToggle(SystemLanguage language, bool isOn) {
    // A toggle going off is not a choice; without this return, it would store the language being
    // left.
    if (!isOn) return;
    Localisation::SetPreferredLanguage(language);
    if (!info2) return;
    // Storing a preference doesn't change Language(), so this still compares with the running
    // language.
    if (language == Localisation::Language()) {
        info2->gameObject()->SetActive(false);
        return;
    }
    // Without a StringTable the notice is shown empty.
    info2->text = StringTable::Get(Localisation::ChangeNoticeId(language)).value_or(std::string());
    info2->gameObject()->SetActive(true);
}
