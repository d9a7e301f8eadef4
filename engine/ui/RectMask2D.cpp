/*
 * Puts the mask into the UIParts::mask slot on waking and takes it out on destruction.
 */
#include "engine/ui/RectMask2D.h"

#include "engine/ui/UIPart.h"

namespace engine {

void RectMask2D::Awake() {
    UIPart<RectMask2D>::Register(this, &UIParts::mask);
}
void RectMask2D::OnDestroy() {
    UIPart<RectMask2D>::Unregister(this, &UIParts::mask);
}

} // namespace engine
