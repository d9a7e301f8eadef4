#pragma once
// The support desk's debug pages: the desk's state, sign-in, its displays and languages; and the
// attachments' record (reset to a new install id, or its used file ids cleared).
#include "devtools/IControlPanelDrawer.h"

#include "engine/core/Component.h"
#include "engine/core/Event.h"

#include <functional>
#include <string>
#include <vector>

class HSXControlPanel : public engine::Component, public IControlPanelDrawer {
public:
    // Debug page inputs.
    struct CPVars {
        std::string faqSectionId;
        std::string faqId;
    };

    void Init() override;
    void Draw(const engine::Rect& rect) override;
    void OnDestroy() override;

private:
    CPVars cpVars_;
    bool initialised_ = false;
    std::vector<std::function<void()>> unsubscribe_;
};

class HSXAttachmentControlPanel : public engine::Component, public IControlPanelDrawer {
public:
    void Init() override {}
    void Draw(const engine::Rect& rect) override;
};
