/*
 * Files the component under the raycaster UI part on Awake and takes it out on OnDestroy.
 */
#include "engine/ui/GraphicRaycaster.h"

#include "engine/ui/UIPart.h"

namespace engine {

void GraphicRaycaster::Awake() {
    UIPart<GraphicRaycaster>::Register(this, &UIParts::raycaster);
}
void GraphicRaycaster::OnDestroy() {
    UIPart<GraphicRaycaster>::Unregister(this, &UIParts::raycaster);
}

} // namespace engine
