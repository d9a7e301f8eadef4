#pragma once
// A toggle: a click flips isOn; onValueChanged is raised only when the value really changes. The graphic
// (the check mark) is shown while on.
#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Toggle : public Selectable, public PointerClickHandler {
public:
    Event<bool> onValueChanged; // not cloned
    Ref<Graphic> graphic;

    Toggle() = default;
    Toggle(const Toggle& o) : Selectable(o), graphic(o.graphic), isOn_(o.isOn_) {}
    void RemapReferences(const CloneMap& map) override {
        Selectable::RemapReferences(map);
        map.Remap(graphic);
    }

    template <class V> void Fields(V& v) {
        Selectable::Fields(v);
        v("graphic", graphic);
    }

    bool IsOn() const { return isOn_; }
    void IsOn(bool value);
    void SetIsOnWithoutNotify(bool value);
    // Flips the toggle from code or a test (when active and interactable).
    void Click();

    void Awake() override;
    void OnPointerClick(PointerEventData& data) override;

private:
    void Set(bool value, bool notify);
    bool isOn_ = true;
};

} // namespace engine
