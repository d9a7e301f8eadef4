#pragma once
// A place of the answer row.
#include "puzzle/SHGridElementWithButton.h"

class SHAnswerGridElement : public SHGridElementWithButton {};
