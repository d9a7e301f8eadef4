#pragma once
// Layout of the debug control panel. Heights are shares of the screen height, `ScrollBarSize` of its
// width. A panel without settings uses these defaults.
struct ControlPanelSettings {
    int NumColumns = 2;
    float TopPadding = 0;
    float BottomPadding = 0;
    float NavigationButtonHeight = 0.07f;
    float ButtonHeight = 0.065f;
    float VerticalSpace = 0.01f;
    float FontSize = 0.0165f;
    float ScrollBarSize = 0.075f;
    bool searchOnSceneLoad = true;
    bool showGroups = false;
    bool searchInactiveObjects = false;
};
