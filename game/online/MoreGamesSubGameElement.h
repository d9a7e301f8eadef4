#pragma once
// A tile of the cross-promotion screen's grid: the app's icon and title, a play mark when it is installed
// and an alert mark when the catalogue flags it. The screen listens to its button.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

#include <memory>
#include <string>

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class RawImage;
class Text;
class Texture;
} // namespace engine

class MoreGamesSubGameElement : public engine::Component {
public:
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::RawImage> image;
    engine::Ref<engine::Text> text;
    engine::Ref<engine::GameObject> playIcon;
    engine::Ref<engine::GameObject> alertIcon;
    template <class V> void Fields(V& v) {
        v("canvasGroup", canvasGroup);
        v("button", button);
        v("image", image);
        v("text", text);
        v("playIcon", playIcon);
        v("alertIcon", alertIcon);
    }
    void RemapReferences(const engine::CloneMap& map) override;

    const std::string& GameId() const { return gameId; }
    void Init(std::string id, std::shared_ptr<engine::Texture> icon, const std::string& title, bool installed,
              bool alert);

private:
    std::string gameId;
};
