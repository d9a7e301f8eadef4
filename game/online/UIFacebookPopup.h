#pragma once
// The sign-in popup: one sign-in button, and a close button and background that are taken away while
// an attempt runs. It closes itself with the attempt's outcome.
#include "ui/UIPopup.h"

#include "engine/core/Object.h"

class UIFacebookConnect;

class UIFacebookPopup : public UIPopup {
public:
    static constexpr int CONNECT_SUCCEEDED = 1;
    static constexpr int CONNECT_FAILED = 2;

    engine::Ref<UIFacebookConnect> facebookConnect;
    engine::Ref<engine::GameObject> closeButtonSceneObject;
    engine::Ref<engine::GameObject> touchBoxSceneObject;

    template <class V> void Fields(V& v) {
        v("facebookConnect", facebookConnect);
        v("closeButtonSceneObject", closeButtonSceneObject);
        v("touchBoxSceneObject", touchBoxSceneObject);
    }

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void InvokeAction(int code) override;
    void OnConnectAttemptDone(bool success);
    static void DoAnalytics(int code);

private:
    engine::EventToken attemptToken_ = 0;
};
