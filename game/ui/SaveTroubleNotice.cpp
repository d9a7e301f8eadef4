#include "ui/SaveTroubleNotice.h"

#include "foundation/text/StringTable.h"
#include "puzzle/Tutorial.h"
#include "ui/PopupAssistant.h"
#include "ui/UIPopup.h"

#include "engine/core/Debug.h"
#include "engine/io/KeyValueStore.h"

void SaveTroubleNotice::Start() {
    if (!shown) StartCoroutine(WatchCR());
}

engine::Routine SaveTroubleNotice::WatchCR() {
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
