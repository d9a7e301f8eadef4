#pragma once
// Lays the children out one after another along one axis with spacing. With childControlWidth/Height the
// group sets the children's sizes from what they report (LayoutElement, text, nested groups), otherwise it
// only places them; childForceExpand spreads spare room over the children.
#include "engine/ui/LayoutGroup.h"

namespace engine {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0.0f;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    bool childControlWidth = false;
    bool childControlHeight = false;
    template <class V> void Fields(V& v) {
        LayoutGroupFields(v);
        v("spacing", spacing);
        v("childForceExpandWidth", childForceExpandWidth);
        v("childForceExpandHeight", childForceExpandHeight);
        v("childControlWidth", childControlWidth);
        v("childControlHeight", childControlHeight);
    }

    float PreferredSize(int axis) override;
    float MinSize(int axis) override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}
    void Arrange() override;

private:
    void Sizes(RectTransform* child, int axis, float& min, float& preferred, float& flexible) const;
    void Totals(int axis, float& min, float& preferred, float& flexible);
    void AlongAxis(int axis);
    bool vertical_;
};

} // namespace engine
