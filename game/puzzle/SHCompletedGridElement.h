#pragma once
// A row of the solved-words list.
#include "puzzle/SHGridElement.h"

class SHCompletedGridElement : public SHGridElement {};
