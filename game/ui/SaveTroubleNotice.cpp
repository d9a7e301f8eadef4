#include "ui/SaveTroubleNotice.h"

#include "foundation/text/StringTable.h"
#include "puzzle/Tutorial.h"
#include "ui/PopupAssistant.h"
#include "ui/UIPopup.h"

#include "engine/core/Debug.h"
#include "engine/io/KeyValueStore.h"

void SaveTroubleNotice::Start() {
    if (!shown || !toldDamaged) StartCoroutine(WatchCR());
}

engine::Routine SaveTroubleNotice::WatchCR() {
    engine::WaitUntil quietFirst([] { return !UIPopup::activePopup.Get() && !Tutorial::isOn; });
    if (auto keptAs = engine::KeyValueStore::Instance()->DamagedFileKeptAs(); keptAs && !toldDamaged) {
        // The first quiet screen after boot: the player learns why they start afresh, and where the
        // old file is.
        co_await quietFirst;
        if (!toldDamaged) {
            toldDamaged = true;
            engine::Debug::LogWarning("[SaveTroubleNotice] The save could not be read and was kept as " +
                                      *keptAs + "; telling the player");
            if (std::optional<std::string> text = StringTable::Get("progress_kept_aside", *keptAs))
                PopupAssistant::ShowBasicPopup(*text, 1, false);
        }
    }
    if (shown) co_return;
    // A failing disk can show up at any save; asking the store is cheap, twice a second is enough.
    engine::WaitForSecondsRealtime pause(0.5f);
    while (engine::KeyValueStore::Instance()->KeepsProgress())
        co_await pause;
    engine::WaitUntil quiet([] { return !UIPopup::activePopup.Get() && !Tutorial::isOn; });
    co_await quiet;
    if (shown) co_return;
    shown = true;
    engine::Debug::LogWarning(
        "[SaveTroubleNotice] Progress can't be written this session; telling the player");
    if (std::optional<std::string> text = StringTable::Get("progress_not_saved"))
        PopupAssistant::ShowBasicPopup(*text, 1, false);
}
