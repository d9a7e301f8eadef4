#include "devtools/Tweaker.h"

void Tweaker::Awake() {
    // The editor tools it stands for aren't in the game: it goes at once, in every build.
    Destroy(this);
}
