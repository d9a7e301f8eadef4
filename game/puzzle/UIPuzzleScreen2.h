#pragma once
// The split-word screen, in its least form until the split-word mode lands: a bare screen the switcher
// can show and hide.
#include "ui/UIScreen.h"

class UIPuzzleScreen2 : public UIScreen {};
