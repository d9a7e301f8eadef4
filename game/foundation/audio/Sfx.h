#pragma once
// Sound effects by clip name, at once or after a delay; they follow the effects volume, and at volume 0
// nothing is played or even scheduled.
#include "devtools/IControlPanelDrawer.h"
#include "foundation/Singleton.h"
#include "foundation/audio/SfxPlayer.h"

#include "engine/core/Event.h"

#include <string>
#include <vector>

class Sfx : public Singleton<Sfx>, public IControlPanelDrawer {
public:
    // Every effect the game plays (the clips of assets/Audio).
    static const std::vector<std::string>& ClipNames();

    // With a delay above 0 the clip plays after that many seconds of game time.
    void Play(const std::string& name, float delay = 0.0f);

    SfxPlayer* sfxPlayer() const { return player; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // ---- Debug page ----
    void Init() override {}
    void Draw(const engine::Rect& rect) override;

private:
    engine::Routine StartCR();
    engine::Routine PlayCR(std::string name, float delay);

    SfxPlayer* player = nullptr;
    int pageSelected = 0;
};
