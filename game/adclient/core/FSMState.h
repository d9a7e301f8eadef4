#pragma once
#include <functional>

namespace Quellow::Core {

// One state of an FSMObject: its key and up to four callbacks that receive the owner.
template <class T, class K> struct FSMState {
    using Function = std::function<void(T&)>;
    K key{};
    Function onEnter, onExec, onFixedExec, onExit;
};

} // namespace Quellow::Core
