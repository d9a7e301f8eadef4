#pragma once
// The ring that flashes now and then around the playable buttons of the current chapter; pooled.
#include "ui/UIObjectPool.h"
#include "ui/UIObjectPoolObject.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

class UIMapButtonHighlight : public UIObjectPoolObject {
public:
    engine::Ref<engine::Animator> animator;
    // How often the ring has flashed (the flash itself is the animator's "go" clip).
    int flashes = 0;

    void Awake() override {
        animator = engine::Ref<engine::Animator>(gameObject()->GetComponent<engine::Animator>());
    }
    // One flash.
    void Go() {
        ++flashes;
        if (engine::Animator* a = animator.Get()) a->SetTrigger("go");
    }
};

class UIMapButtonHighlightPool : public UIObjectPool<UIMapButtonHighlight> {};
