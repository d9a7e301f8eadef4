/*
 * Copies one table text into a text component, either on enabling, if the table is ready, or after
 * a frame-by-frame wait.
 */
#include "foundation/text/UISetText.h"

#include "foundation/text/StringTable.h"

namespace {
bool TableReady() {
    return StringTable::InstanceExists() && StringTable::Instance()->initialised();
}
} // namespace

void UISetText::OnEnable() {
    if (TableReady()) Set();
}

void UISetText::Start() {
    if (!done) StartCoroutine(WaitForTableCR());
}

engine::Routine UISetText::WaitForTableCR() {
    while (!TableReady())
        co_await engine::NextFrame();
    Set();
}

void UISetText::Set() {
    // OnEnable may have filled the text while the routine was still waiting; the second call stops
    // here.
    if (done) return;
    done = true;
    if (!text) text = GetComponent<engine::Text>();
    if (text) {
        if (auto found = StringTable::Get(id)) text->text = *found;
    }
    engine::Object::Destroy(this);
}
