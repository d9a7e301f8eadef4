#pragma once
// The working older offer-wall wrapper on iOS; adds nothing to CommonTJ2.
#include "ads/CommonTJ2.h"

class iOSTJ : public CommonTJ2 {};
