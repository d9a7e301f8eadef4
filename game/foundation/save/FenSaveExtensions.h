#pragma once
// The same fresh-record replacement as GameSaveExtensions::NewObject, for the studio's save module:
// any module with ReplaceDataObject(old, fresh).
#include <memory>
#include <utility>

class FenSaveExtensions {
public:
    template <class Module, class T>
    static std::shared_ptr<T> NewObject(Module& module, std::shared_ptr<T>& variable) {
        auto fresh = std::make_shared<T>();
        std::shared_ptr<T> old = std::exchange(variable, fresh);
        module.ReplaceDataObject(old, fresh);
        return fresh;
    }
};
