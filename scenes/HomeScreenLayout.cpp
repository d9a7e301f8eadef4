#include "scenes/HomeScreenLayout.h"

#include "scenes/SceneBuilding.h"
#include "ui/UIHomeChapterButtons.h"
#include "ui/UIHomeScreen.h"

#include "engine/core/GameObject.h"

using engine::GameObject;

UIHomeScreen* HomeScreenLayout::Build(GameObject* canvas) {
    GameObject* root = scenes::FromTemplate("Home/HomeScreen", canvas);
    auto* home = root ? root->GetComponent<UIHomeScreen>() : nullptr;
    if (!home) return nullptr;
    // Until a map takes the area, the home screen shows the current chapter's puzzles.
    if (GameObject* standIn = root->Find("Body/Map/ChapterButtons"))
        home->SetMaps(standIn->GetComponent<UIHomeChapterButtons>(), nullptr);
    return home;
}

GameObject* HomeScreenLayout::MapArea(UIHomeScreen* home) {
    return home ? home->gameObject()->Find("Body/Map") : nullptr;
}
