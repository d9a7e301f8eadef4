#include "devtools/Watcher.h"

void Watcher::Awake() {
    // Release builds keep no debug state on the managers.
    if (!PICTOGRID_DEVELOPMENT_BUILD) Destroy(this);
}
