#pragma once
// The sticker album, in its least form until the feature lands: no sticker is ever being shown.
#include "foundation/Singleton.h"

class StickerCollection : public Singleton<StickerCollection> {
public:
    bool IsShowingStickerFound() const { return false; }
};
