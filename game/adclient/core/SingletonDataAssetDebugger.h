#pragma once
// Development builds: the data-asset singletons handed out so far, by class, for inspection.
#include "adclient/core/SingletonSceneComponent.h"

#include "engine/core/Object.h"

#include <map>
#include <string>
#include <vector>

class SingletonDataAssetDebugger : public SingletonSceneComponent<SingletonDataAssetDebugger> {
public:
    void SetSingleton(const std::string& className, engine::Object* asset);

    std::map<std::string, engine::Ref<engine::Object>> instances;
    std::vector<engine::Ref<engine::Object>> singletonDataAssets;
};
