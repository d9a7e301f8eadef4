#include "devtools/Tweaker.h"

#include "engine/app/Application.h"

void Tweaker::Awake() {
    // Release builds keep no debug state on the managers.
    if (!engine::Application::IsDevelopmentBuild()) Destroy(this);
}
