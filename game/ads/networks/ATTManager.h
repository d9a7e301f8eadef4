#pragma once
// An ad component kept for its shape only: the tracking-permission request lives in the privacy code.
#include "foundation/Singleton.h"

class ATTManager : public Singleton<ATTManager> {};
