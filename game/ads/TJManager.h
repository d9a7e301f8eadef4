#pragma once
// The holder of the older offer-wall wrapper: at its start it picks the working variant, or the inactive
// one when this platform's configuration is switched off, and keeps it in `system`. The game's own
// offer wall goes through TJ; this generation stays for scenes that still carry it.
#include "foundation/BaseSceneComponent.h"

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

#include <string>

class TJSystem;

class TJManager : public BaseSceneComponent {
public:
    struct Config {
        bool disabled = false;
        bool debugLogging = true;
        std::string appId;
        bool showDefaultAlert = true;
        // "[TJManager.Config False "id" True]"
        std::string ToString() const;
    };

    static TJManager* instance() { return instance_.Get(); }
    static TJSystem* system() { return system_.Get(); }

    Config editor, iOS, android;

    void Awake() override;
    void Start() override;

private:
    engine::Routine StartCR();

    static inline engine::Ref<TJManager> instance_;
    static inline engine::Ref<TJSystem> system_;
};
