#pragma once
// The desktop social network's sign-in, as the player meets it: a small dialog on a canvas of its own
// above everything, naming the account ("Sign in as Ada?"), with Continue and Cancel. Present makes one
// from its template and calls back with the account name, or none when cancelled.
#include "foundation/BaseSceneComponent.h"

#include "engine/core/Object.h"

#include <functional>
#include <optional>
#include <string>

namespace engine {
class Button;
class Text;
} // namespace engine

class LocalSignInView : public BaseSceneComponent {
public:
    static constexpr const char* TemplatePath = "Online/LocalSignIn";

    engine::Ref<engine::Button> continueButton;
    engine::Ref<engine::Button> cancelButton;
    engine::Ref<engine::Text> message;
    template <class V> void Fields(V& v) {
        v("continueButton", continueButton);
        v("cancelButton", cancelButton);
        v("message", message);
    }

    // `name` is the cloud folder's account, empty for the first sign-in (then a plain default name).
    static void Present(const std::string& name, std::function<void(std::optional<std::string>)> answered);
    // The name a first sign-in offers ("Player" in the player's language).
    static std::string DefaultName();

    void Start() override;

private:
    void Answer(bool signIn);
    std::string name_;
    std::function<void(std::optional<std::string>)> answered_;
};
