/*
 * Binds a list to four views and poses them from two numbers, dragT and dragDirection. Start or
 * SetCanvasSize fixes the drag range and Init makes the views; until both have happened drags do
 * nothing. Drag turns pointer movement into those numbers and Animate poses the views from them.
 * On release, EndDrag rotates the role pointers if there is an item to move to, or runs the
 * spring-back, and both paths finish in Refresh, which restores the rest pose.
 */
#pragma once
// A swipe carousel: one item in front, its neighbours half-faded to either side; dragging slides, turns,
// scales and fades them in step, and a drag past the threshold moves on by one. Four element views are
// recycled and swap roles as the player moves through the list. Generic over the data item and the
// element type (a UICarouselElement<TData>).
//
// An empty list hides all four elements; GotoIndex clamps to the list; drags are ignored while the
// canvas gives no room to drag (maxDrag 0 or less).
#include "ui/UICarouselElement.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

template <class TData, class TElement>
class UICarousel : public BaseSceneComponent,
                   public engine::BeginDragHandler,
                   public engine::DragHandler,
                   public engine::EndDragHandler {
public:
    // ---- Set in the scene ----
    UICarouselOrientation orientation = UICarouselOrientation::Vertical;
    engine::Ref<TElement> elementTemplate;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::Transform> incLocator;
    engine::Ref<engine::Transform> decLocator;
    float incRotation = 0;
    float decRotation = 0;
    float minAlpha = 0.25f;
    float minScale = 0.9f;
    // Share of the canvas length that counts as a full drag: 0.25 of a 1920-unit-high canvas makes
    // maxDrag 480.
    float dragFactor = 0.25f;
    // Compared with dragT, so 0.95 asks for more than 456 of those 480 units before the carousel
    // moves on.
    float dragThreshold = 0.95f;
    float dragDeadzone = 0.25f;
    // Drag progress undone per second: at 5, a drag released at 0.5 takes about 0.1 s to return.
    float springBackSpeed = 5;

    // ---- State ----
    std::vector<TData> dataList;
    int currentIndex = 0;
    engine::Vector2 dragStart;
    engine::Vector2 canvasSize;
    float maxDrag = 0;
    float dragT = 0;
    // 1 for a drag towards larger coordinates, which brings in the previous item, and -1 for the
    // next.
    int dragDirection = 1;
    // The four role pointers refer to the same views as elements, and stay null until Init has
    // made all four. EndDrag permutes these pointers while elements keeps creation order.
    TElement* frontElement = nullptr;
    TElement* upperElement = nullptr;
    TElement* lowerElement = nullptr;
    TElement* backElement = nullptr;
    std::vector<TElement*> elements;

    void Start() override {
        BaseSceneComponent::Start();
        engine::Canvas* canvas = gameObject()->template GetComponentInParent<engine::Canvas>(true);
        engine::RectTransform* rt = canvas ? engine::RectTransform::Of(canvas->gameObject()) : nullptr;
        SetCanvasSize(rt ? rt->Size() : engine::Vector2{});
    }

    // maxDrag is worked out here alone, so call this again after changing orientation or
    // dragFactor.
    void SetCanvasSize(engine::Vector2 size) {
        canvasSize = size;
        maxDrag = (orientation == UICarouselOrientation::Vertical ? size.y : size.x) * dragFactor;
    }

    // Can be called again with a new list: the views are made once and reused, and currentIndex is
    // kept, then clamped by Refresh.
    void Init(std::vector<TData> items) {
        dataList = std::move(items);
        if (elements.empty()) {
            engine::GameObject* parent = canvasGroup ? canvasGroup.Get()->gameObject() : gameObject();
            TElement* original = elementTemplate.Get();
            for (int i = 0; i < 4; ++i) {
                TElement* e = original ? engine::GameObject::Instantiate(original, parent) : nullptr;
                if (!e) {
                    engine::Debug::LogError("[UICarousel] No element template to clone");
                    // Leaves the role pointers null, which makes Refresh and the drag methods
                    // return early; a later Init tries again.
                    elements.clear();
                    break;
                }
                e->Init();
                e->SetParent(engine::Transform::Of(parent));
                elements.push_back(e);
            }
            if (elements.size() == 4) {
                frontElement = elements[0];
                upperElement = elements[1];
                lowerElement = elements[2];
                backElement = elements[3];
            }
        }
        Refresh();
    }

    void Show() {
        if (engine::CanvasGroup* g = canvasGroup.Get()) g->gameObject()->SetActive(true);
        Refresh();
    }
    void Hide() {
        if (engine::CanvasGroup* g = canvasGroup.Get()) g->gameObject()->SetActive(false);
    }
    bool isVisible() const {
        engine::CanvasGroup* g = canvasGroup.Get();
        return g && g->gameObject()->ActiveInHierarchy();
    }
    void GotoIndex(int index) {
        // An index set before Init is kept as it is, because Refresh returns early, and is clamped
        // once the views exist.
        currentIndex = index;
        Refresh();
    }

    void UpdateElementNames() {
        std::array<std::pair<TElement*, const char*>, 4> names{{{frontElement, "Front"},
                                                                {upperElement, "Upper"},
                                                                {lowerElement, "Lower"},
                                                                {backElement, "Back"}}};
        for (auto& [e, name] : names)
            if (e) e->gameObject()->Name(name);
    }

    // Puts every element at rest.
    void Refresh() {
        if (!frontElement) return;
        int count = static_cast<int>(dataList.size());
        // Handled before the clamp, whose upper bound would be -1 for an empty list.
        if (count == 0) {
            for (TElement* e : elements)
                e->Hide();
            currentIndex = 0;
            return;
        }
        currentIndex = std::clamp(currentIndex, 0, count - 1);
        engine::Vector3 centre = Centre();
        Place(frontElement, UICarouselElementPosition::Front, currentIndex, 1, 1, centre, 0);
        if (currentIndex + 1 < count)
            Place(upperElement, UICarouselElementPosition::Upper, currentIndex + 1, minAlpha, minScale,
                  LocatorPosition(incLocator), incRotation);
        else
            upperElement->Hide();
        if (currentIndex - 1 >= 0)
            Place(lowerElement, UICarouselElementPosition::Lower, currentIndex - 1, minAlpha, minScale,
                  LocatorPosition(decLocator), decRotation);
        else
            lowerElement->Hide();
        backElement->SetPosition(centre);
        backElement->SetRotation(0);
        backElement->Hide();
        backElement->SetAsFirstSibling();
        frontElement->SetAsLastSibling();
    }

    // ---- Dragging ----
    void BeginDrag(engine::Vector2 position) { dragStart = position; }

    void Drag(engine::Vector2 position) {
        if (maxDrag <= 0 || !frontElement || dataList.empty()) return;
        float p = Along(position), s = Along(dragStart);
        dragDirection = p > s ? 1 : -1;
        // Progress from 0 to 1: with maxDrag 480, a move from 600 to 840 gives 0.5, and anything
        // over 480 units stays at 1.
        dragT = std::clamp(std::fabs(p - s) / maxDrag, 0.0f, 1.0f);
        Animate();
    }

    void EndDrag() {
        if (maxDrag <= 0 || !frontElement || dataList.empty()) return;
        int count = static_cast<int>(dataList.size());
        // At the first or last item a long drag past the end changes no roles, but still resets
        // dragT and lets Refresh put the views back.
        if (dragT > dragThreshold) {
            if (dragDirection > 0 && currentIndex > 0) {
                // The old pointers are saved first because the assignments overwrite ones that are
                // still needed. Going from item 5 to 4, the view of 4 becomes the front, 5 becomes
                // the upper, the spare that faded in with 3 becomes the lower, and the view of 6
                // becomes the spare.
                TElement *front = frontElement, *upper = upperElement, *lower = lowerElement,
                         *back = backElement;
                frontElement = lower;
                lowerElement = back;
                backElement = upper;
                upperElement = front;
                --currentIndex;
            } else if (dragDirection < 0 && currentIndex < count - 1) {
                TElement *front = frontElement, *upper = upperElement, *lower = lowerElement,
                         *back = backElement;
                frontElement = upper;
                upperElement = back;
                backElement = lower;
                lowerElement = front;
                ++currentIndex;
            }
            dragT = 0;
            Refresh();
        } else if (dragT > 0) {
            StartCoroutine(SpringBackCR());
        }
    }

    void OnBeginDrag(engine::PointerEventData& data) override { BeginDrag(data.position); }
    void OnDrag(engine::PointerEventData& data) override { Drag(data.position); }
    void OnEndDrag(engine::PointerEventData&) override { EndDrag(); }

    void Animate() {
        float t = std::clamp(dragT, 0.0f, 1.0f);
        engine::Vector3 centre = Centre();
        bool towardsPrevious = dragDirection > 0;
        TElement* incoming = towardsPrevious ? lowerElement : upperElement;
        TElement* outgoing = towardsPrevious ? upperElement : lowerElement;
        const engine::Ref<engine::Transform>& from = towardsPrevious ? decLocator : incLocator;
        const engine::Ref<engine::Transform>& away = towardsPrevious ? incLocator : decLocator;
        float fromRotation = towardsPrevious ? decRotation : incRotation;
        float r = towardsPrevious ? incRotation : decRotation;
        // At an end of the list the incoming view is hidden, so the front slides away with nothing
        // replacing it.
        if (incoming->isVisible()) {
            incoming->SetPosition(engine::Vector3::Lerp(LocatorPosition(from), centre, t));
            incoming->SetRotation(fromRotation * (1 - t));
            // Mirrors the front view's fade: with minAlpha 0.25 both stand at 0.625 when t is 0.5.
            incoming->SetAlpha(minAlpha + (1 - minAlpha) * t);
            incoming->SetScale(minScale + (1 - minScale) * t);
            // Past the threshold the incoming view takes the last sibling place, as it will be the
            // front on release. Before that the front keeps it, and the incoming view is moved up
            // to the outgoing view's index if it sits lower.
            if (t > dragThreshold) {
                incoming->SetAsLastSibling();
            } else {
                frontElement->SetAsLastSibling();
                if (incoming->GetSiblingIndex() < outgoing->GetSiblingIndex())
                    incoming->SetSiblingIndex(outgoing->GetSiblingIndex());
            }
        }
        // Fades twice as fast as the drag, from minAlpha at t 0 to nothing at t 0.5.
        if (outgoing->isVisible()) outgoing->SetAlpha(minAlpha * (1 - std::min(1.0f, 2 * t)));
        frontElement->SetPosition(engine::Vector3::Lerp(centre, LocatorPosition(away), t));
        frontElement->SetRotation(r * t);
        frontElement->SetAlpha(1 + (minAlpha - 1) * t);
        frontElement->SetScale(1 + (minScale - 1) * t);

        int count = static_cast<int>(dataList.size());
        if (t < dragDeadzone) {
            if (backElement->isVisible()) backElement->Hide();
        } else {
            // Two steps away in the drag's direction: at index 5 that is item 3 or 7, and outside
            // the list no view is brought in.
            int beyond = towardsPrevious ? currentIndex - 2 : currentIndex + 2;
            // The spare is filled when it goes from hidden to shown, not on each drag event;
            // dropping below the deadzone hides it, so the next crossing loads it afresh.
            if (!backElement->isVisible() && beyond >= 0 && beyond < count) {
                backElement->SetData(dataList[static_cast<std::size_t>(beyond)]);
                backElement->SetPosition(LocatorPosition(from));
                backElement->SetRotation(fromRotation);
                backElement->SetScale(minScale);
                backElement->Show(UICarouselElementPosition::Back);
                backElement->OnRefresh(UICarouselElementPosition::Back);
            }
            // Reaches minAlpha at t 1, the same value Refresh gives a neighbour, so there is no
            // jump when a full drag hands it that role.
            if (backElement->isVisible()) backElement->SetAlpha(minAlpha * std::min(1.0f, t * t));
        }
        // The hooks run after the standard pose is set, so an element's override can adjust it.
        frontElement->OnAnimate(UICarouselElementPosition::Front, dragDirection, dragT);
        if (upperElement->isVisible())
            upperElement->OnAnimate(UICarouselElementPosition::Upper, dragDirection, dragT);
        if (lowerElement->isVisible())
            lowerElement->OnAnimate(UICarouselElementPosition::Lower, dragDirection, dragT);
        if (backElement->isVisible())
            backElement->OnAnimate(UICarouselElementPosition::Back, dragDirection, dragT);
    }

    template <class V> void Fields(V& v) {
        v("elementTemplate", elementTemplate);
        v("canvasGroup", canvasGroup);
        v("incLocator", incLocator);
        v("decLocator", decLocator);
        v("incRotation", incRotation);
        v("decRotation", decRotation);
        v("minAlpha", minAlpha);
        v("minScale", minScale);
        v("dragFactor", dragFactor);
        v("dragThreshold", dragThreshold);
        v("dragDeadzone", dragDeadzone);
        v("springBackSpeed", springBackSpeed);
    }

private:
    engine::Routine SpringBackCR() {
        while (dragT > 0 && dragT < dragThreshold) {
            // At 60 frames a second and speed 5 each frame takes off about 0.083; max keeps the
            // last step from going below 0.
            dragT = std::max(0.0f, dragT - springBackSpeed * engine::Time::DeltaTime());
            Animate();
            if (dragT <= 0) break;
            co_await engine::NextFrame();
        }
        Refresh();
    }

    float Along(engine::Vector2 p) const {
        return orientation == UICarouselOrientation::Vertical ? p.y : p.x;
    }

    engine::Vector3 Centre() const {
        engine::GameObject* g = canvasGroup ? canvasGroup.Get()->gameObject() : gameObject();
        return engine::Transform::Of(g)->Position();
    }

    // An unset locator falls back to the centre, so that neighbour rests at the front view's
    // position.
    engine::Vector3 LocatorPosition(const engine::Ref<engine::Transform>& locator) const {
        engine::Transform* t = locator.Get();
        return t ? t->Position() : Centre();
    }

    // The index must already lie in the list. Data goes in before OnRefresh so that the hook sees
    // the new item, and Show is left out for a view that is already visible.
    void Place(TElement* e, UICarouselElementPosition role, int index, float alpha, float scale,
               engine::Vector3 at, float rotation) {
        e->SetData(dataList[static_cast<std::size_t>(index)]);
        e->SetAlpha(alpha);
        e->SetScale(scale);
        e->SetPosition(at);
        e->SetRotation(rotation);
        if (!e->isVisible()) e->Show(role);
        e->OnRefresh(role);
    }
};
