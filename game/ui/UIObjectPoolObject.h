#pragma once
// An item that a UIObjectPool clones and hands out; override the hooks to reset its look.
#include "engine/core/Component.h"

class UIObjectPoolObject : public engine::Component {
public:
    // Once, when the pool makes the clone.
    virtual void OnCreateObject() {}
    // Each time it is handed out, and each time it comes back.
    virtual void OnGetObjectFromPool() {}
    virtual void OnReturnObjectToPool() {}
};
