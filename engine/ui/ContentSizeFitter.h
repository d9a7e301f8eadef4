#pragma once
// Sizes its own rect to the preferred size of the layout group on the same object, along the axes it
// fits, in the group's layout pass (before the group places its children), so a panel grows and shrinks
// with the children that are shown.
#include "engine/core/Component.h"

namespace engine {

class ContentSizeFitter : public Component {
public:
    enum class FitMode { Unconstrained, PreferredSize };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;
    template <class V> void Fields(V& v) {
        v("horizontalFit", horizontalFit);
        v("verticalFit", verticalFit);
    }
};

} // namespace engine
