#pragma once
// The ad module's developer log: every diagnostic line of the wrappers, the controller and the
// reporter comes here and is dropped, so ad unit ids and keys never reach a log file.
#include <utility>

namespace QAdsHelper {

class DevLog {
public:
    template <class T> static void D(T&&) {}
    template <class T> static void W(T&&) {}
    template <class T> static void E(T&&) {}
};

} // namespace QAdsHelper
