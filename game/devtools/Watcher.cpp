#include "devtools/Watcher.h"

#include "engine/app/Application.h"

void Watcher::Awake() {
    // Release builds keep no debug state on the managers.
    if (!engine::Application::IsDevelopmentBuild()) Destroy(this);
}
