#pragma once
// Clones of one template item, kept under the pool's own object, handed out and taken back so grid
// cells, letters, highlights and reward icons are never made per use. A clone is free exactly while its
// object is inactive. Clones are never destroyed by the pool; the list only grows.
//
//   class UILetterPool : public UIObjectPool<UILetter> {};
#include "ui/UIObjectPoolObject.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Transform.h"

#include <algorithm>
#include <cstdint>
#include <type_traits>
#include <vector>

template <class T> class UIObjectPool : public engine::Component {
    static_assert(std::is_base_of_v<UIObjectPoolObject, T>, "pooled items derive from UIObjectPoolObject");

public:
    // The template that is cloned, and how many clones to make on waking.
    engine::Ref<T> originalObject;
    std::int32_t initialCount = 0;
    template <class V> void Fields(V& v) {
        v("originalObject", originalObject);
        v("initialCount", initialCount);
    }

    // Every clone made, in creation order.
    std::vector<engine::Ref<T>> list;
    int currentCount = 0;
    int activeCount = 0;

    void Awake() override {
        list.reserve(static_cast<std::size_t>(std::max(initialCount, 0)));
        for (std::int32_t i = 0; i < initialCount; ++i)
            CreateObject();
    }
    void Start() override {}

    // The first free clone, or a new one; active, at the scene root (the caller parents and places it).
    T* GetObject() {
        T* item = nullptr;
        for (auto& ref : list)
            if (T* each = ref.Get(); each && !each->gameObject()->ActiveSelf()) {
                item = each;
                break;
            }
        if (!item) item = CreateObject();
        if (!item) return nullptr;
        item->gameObject()->SetActive(true);
        Reparent(item, nullptr);
        item->OnGetObjectFromPool();
        ++activeCount;
        return item;
    }

    // Takes a handed-out clone back. Anything else (not one of ours, or already back) is left alone, so
    // the counts stay true.
    void ReturnObject(T* item) {
        if (!item || !Owns(item) || !item->gameObject()->ActiveSelf()) return;
        item->OnReturnObjectToPool();
        Reparent(item, gameObject());
        item->gameObject()->SetActive(false);
        --activeCount;
    }

    // Takes back every clone that isn't under the pool.
    void ReturnAllObjects() {
        std::vector<T*> out;
        for (auto& ref : list)
            if (T* each = ref.Get(); each && each->gameObject()->Parent() != gameObject())
                out.push_back(each);
        for (T* each : out)
            ReturnObject(each);
    }

    T* CreateObject() {
        T* original = originalObject.Get();
        if (!original) {
            engine::Debug::LogError("[UIObjectPool] " + gameObject()->Name() + " has no original object");
            return nullptr;
        }
        T* clone = engine::GameObject::Instantiate(original, gameObject());
        if (!clone) return nullptr;
        clone->OnCreateObject();
        list.emplace_back(clone);
        clone->gameObject()->SetActive(false);
        ++currentCount;
        return clone;
    }

private:
    bool Owns(const T* item) const {
        return std::any_of(list.begin(), list.end(),
                           [item](const engine::Ref<T>& r) { return r.Get() == item; });
    }
    // Moves the clone under `parent` (null: the scene root) keeping its local placement.
    static void Reparent(T* item, engine::GameObject* parent) {
        engine::GameObject* object = item->gameObject();
        engine::Transform* t = engine::Transform::Of(object);
        engine::Transform* to = parent ? engine::Transform::Of(parent) : nullptr;
        if (t && (to || !parent))
            t->SetParent(to, false);
        else
            object->SetParent(parent);
    }
};
