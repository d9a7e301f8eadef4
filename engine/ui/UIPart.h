#pragma once
// Registers a UI component in its object's transform parts when it wakes and takes it out when it goes,
// so the canvases find graphics, groups, masks and raycasters without searching component lists.
#include "engine/core/GameObject.h"
#include "engine/ui/Transform.h"

namespace engine {

template <typename T> class UIPart {
public:
    static void Register(T* self, T* UIParts::*slot) {
        if (Transform* t = Transform::Of(self->gameObject())) {
            T*& s = t->Parts().*slot;
            if (!s) s = self;
        }
    }
    static void Unregister(T* self, T* UIParts::*slot) {
        if (!self->gameObject()) return;
        if (Transform* t = Transform::Of(self->gameObject()))
            if (t->Parts().*slot == self) t->Parts().*slot = nullptr;
    }
};

} // namespace engine
