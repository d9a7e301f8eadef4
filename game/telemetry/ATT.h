#pragma once
// The app-tracking permission and the advertising identifier. This platform has no tracking permission:
// every answer is NotDetermined, and the only working part is the debug page, which shows the
// advertising identifier.
#include "devtools/DevLogger.h"
#include "devtools/IControlPanelDrawer.h"
#include "foundation/BaseSceneComponent.h"

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

#include <functional>
#include <optional>
#include <string>

namespace Common {

class ATT : public BaseSceneComponent, public IControlPanelDrawer {
public:
    // The module's developer log (written only in development builds).
    static inline const DevLogger DL{"ATT"};
    enum class AuthorizationStatus { NotDetermined = 0, Authorized = 1, Denied = 2, Restricted = 3 };

    static ATT* Instance() { return instance.Get(); }
    static const char* ToString(AuthorizationStatus status);

    AuthorizationStatus GetAuthorizationStatus() const { return AuthorizationStatus::NotDetermined; }
    // Answers NotDetermined a frame later.
    engine::Routine RequestTrackingAuthorization(std::function<void(AuthorizationStatus)> callback);
    // Asks the system for the advertising identifier; the answer lands in `idfa`.
    void RequestIDFA();

    AuthorizationStatus authorizationStatus = AuthorizationStatus::NotDetermined;
    std::optional<std::string> idfa;

    void Awake() override;
    void OnDestroy() override;

    // ---- Debug page ----
    void Init() override { RequestIDFA(); }
    // The panel showed the page again.
    void OnShow();
    void Draw(const engine::Rect& rect) override;

private:
    static inline engine::Ref<ATT> instance;
};

} // namespace Common
