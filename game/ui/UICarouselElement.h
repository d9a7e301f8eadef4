/*
 * Applies a pose and a data item to one carousel view. Position, rotation and sibling order act on
 * the component's own object, while alpha, scale and visibility go to its canvas group, with the
 * own object standing in for scale and visibility when there is none.
 */
#pragma once
// One of the four recycled views of a UICarousel, showing one data item. Subclasses fill the view in
// Init, SetData and the OnRefresh and OnAnimate hooks.
#include "foundation/BaseSceneComponent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Transform.h"

enum class UICarouselOrientation { Vertical = 0, Horizontal = 1 };
// Upper holds the next item in the list, Lower the previous one, and Back is the spare.
enum class UICarouselElementPosition { Front = 0, Upper = 1, Lower = 2, Back = 3 };

template <class TData> class UICarouselElement : public BaseSceneComponent {
public:
    engine::Ref<engine::CanvasGroup> canvasGroup;
    TData data{};

    // UICarousel calls this once on each clone, before SetParent and the first SetData.
    virtual void Init() = 0;
    // Overrides that don't call this leave data at its old value.
    virtual void SetData(const TData& value) { data = value; }
    virtual void SetAlpha(float alpha) {
        if (engine::CanvasGroup* g = canvasGroup.Get()) g->alpha = alpha;
    }
    virtual void SetScale(float scale) {
        if (engine::Transform* t = GroupTransform()) t->LocalScale({scale, scale, 1});
    }
    virtual void SetPosition(engine::Vector3 position) { Self()->Position(position); }
    virtual void SetPositionX(float x) {
        // Read back first so that the other two coordinates keep their values.
        engine::Vector3 p = Self()->Position();
        Self()->Position({x, p.y, p.z});
    }
    virtual void SetPositionY(float y) {
        engine::Vector3 p = Self()->Position();
        Self()->Position({p.x, y, p.z});
    }
    virtual void SetRotation(float degrees) { Self()->RotationZ(degrees); }
    virtual void SetParent(engine::Transform* parent) { Self()->SetParent(parent, false); }
    virtual void SetAsFirstSibling() { Self()->SetAsFirstSibling(); }
    virtual void SetAsLastSibling() { Self()->SetAsLastSibling(); }
    virtual void SetSiblingIndex(int index) { Self()->SetSiblingIndex(index); }
    virtual int GetSiblingIndex() const { return Self()->GetSiblingIndex(); }
    // The base ignores the role; an override can use it to show each place differently.
    virtual void Show(UICarouselElementPosition) {
        if (engine::GameObject* body = Body()) body->SetActive(true);
    }
    virtual void Hide() {
        if (engine::GameObject* body = Body()) body->SetActive(false);
    }
    virtual void OnRefresh(UICarouselElementPosition) {}
    virtual void OnAnimate(UICarouselElementPosition, int /*dragDirection*/, float /*dragT*/) {}

    // Looks at the whole hierarchy, so it stays false after Show while a parent object is
    // inactive.
    bool isVisible() const {
        engine::GameObject* body = Body();
        return body && body->ActiveInHierarchy();
    }

    engine::Vector3 Position() const { return Self()->Position(); }
    float Rotation() const { return Self()->RotationZ(); }

private:
    engine::Transform* Self() const { return engine::Transform::Of(gameObject()); }
    engine::GameObject* Body() const {
        engine::CanvasGroup* g = canvasGroup.Get();
        return g ? g->gameObject() : gameObject();
    }
    engine::Transform* GroupTransform() const { return engine::Transform::Of(Body()); }
};
