#pragma once
// The consent SDK's form as the desktop game shows it, on a canvas of its own above everything: a
// title, a text, grant and deny. Present makes one from its template and calls back with the answer.
#include "foundation/BaseSceneComponent.h"

#include "engine/core/Object.h"

#include <functional>

namespace engine {
class Button;
}

class ConsentFormView : public BaseSceneComponent {
public:
    static constexpr const char* TemplatePath = "PrivacyFlow/ConsentForm";

    engine::Ref<engine::Button> grantButton;
    engine::Ref<engine::Button> denyButton;
    template <class V> void Fields(V& v) {
        v("grantButton", grantButton);
        v("denyButton", denyButton);
    }

    // Shows the form; answered(true) for grant, false for deny. Without the template it answers deny.
    static void Present(std::function<void(bool granted)> answered);

    void Start() override;

private:
    void Answer(bool granted);
    std::function<void(bool)> answered_;
};
