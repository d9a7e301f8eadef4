#pragma once
// A slot of the fragment grid.
#include "puzzle/SHGridElementWithButton.h"

class SHBitGridElement : public SHGridElementWithButton {};
