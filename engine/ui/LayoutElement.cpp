/*
 * Files the element under the layoutElement part, where LayoutGroup looks for a child's size
 * settings.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/ui/UIPart.h"

namespace engine {

void LayoutElement::Awake() {
    UIPart<LayoutElement>::Register(this, &UIParts::layoutElement);
}
void LayoutElement::OnDestroy() {
    UIPart<LayoutElement>::Unregister(this, &UIParts::layoutElement);
}

} // namespace engine
