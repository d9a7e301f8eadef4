#pragma once
// Closes the popup it sits in with a result code when a sign-in attempt or a sign-out ends while that
// popup is the active one (the settings popup closes with 1 on success, 2 on failure, 3 on sign-out).
#include "foundation/BaseSceneComponent.h"

#include "engine/core/Event.h"

class UISignInResults : public BaseSceneComponent {
public:
    int succeededCode = 1;
    int failedCode = 2;
    int signedOutCode = 3;
    template <class V> void Fields(V& v) {
        v("succeededCode", succeededCode);
        v("failedCode", failedCode);
        v("signedOutCode", signedOutCode);
    }

    void Start() override;
    void OnDestroy() override;

private:
    void Close(int code);
    engine::EventToken attempt_ = 0;
    engine::EventToken signOut_ = 0;
};
