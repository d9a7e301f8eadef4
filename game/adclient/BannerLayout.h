#pragma once
// Where a banner goes and how big it may be (0: no limit).
enum class BannerPosition {
    TOP_LEFT = 0,
    TOP_CENTER = 1,
    TOP_RIGHT = 2,
    CENTERED = 3,
    BOTTOM_LEFT = 4,
    BOTTOM_CENTER = 5,
    BOTTOM_RIGHT = 6
};

class BannerLayout {
public:
    BannerLayout() = default;
    BannerLayout(float maxWidth, float maxHeight, BannerPosition position)
        : maxWidth(maxWidth), maxHeight(maxHeight), position(position) {}

    float maxWidth = 0;
    float maxHeight = 0;
    BannerPosition position = BannerPosition::BOTTOM_CENTER;
};
