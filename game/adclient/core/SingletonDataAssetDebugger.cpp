/*
 * Files an asset under its class name, replacing any earlier one, then rebuilds the flat list in
 * name order.
 */
#include "adclient/core/SingletonDataAssetDebugger.h"

void SingletonDataAssetDebugger::SetSingleton(const std::string& className, engine::Object* asset) {
    instances[className] = engine::Ref<engine::Object>(asset);
    singletonDataAssets.clear();
    for (const auto& entry : instances)
        singletonDataAssets.push_back(entry.second);
}
