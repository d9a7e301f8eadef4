#pragma once
// The working older offer-wall wrapper on Android; adds nothing to CommonTJ2.
#include "ads/CommonTJ2.h"

class AndroidTJ : public CommonTJ2 {};
