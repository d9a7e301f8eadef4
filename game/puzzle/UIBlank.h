#pragma once
// A pooled empty square that fills a hole of the crossword's layout.
#include "ui/UIObjectPoolObject.h"

class UIBlank : public UIObjectPoolObject {};
