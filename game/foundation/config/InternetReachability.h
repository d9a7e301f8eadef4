#pragma once
// Whether the device reports any network at all (a local network or carrier data). A snapshot of the
// device's own report, not a test of a server. It makes its own scene object before the first scene
// when the scenes don't hold one.
#include "foundation/Singleton.h"

class InternetReachability : public Singleton<InternetReachability> {
public:
    static constexpr const char* ObjectName = "[InternetReachability]";

    static bool IsReachable();
    // The start-up hook before the first scene: an object carrying the component when none exists.
    static void CreateIfMissing();
};
