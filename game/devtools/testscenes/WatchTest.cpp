/*
 * Logs the member's current value as text when the component starts.
 */
#include "devtools/testscenes/WatchTest.h"

#include "engine/core/Debug.h"

void WatchTest::Start() {
    engine::Debug::Log(std::to_string(a));
}
