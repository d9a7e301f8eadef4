/*
 * Turns the engine's network report into a yes or no, and creates the component's object only when
 * no instance exists yet.
 */
#include "foundation/config/InternetReachability.h"

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"

bool InternetReachability::IsReachable() {
    return engine::Application::InternetReachability() != engine::NetworkReachability::NotReachable;
}

void InternetReachability::CreateIfMissing() {
    if (InstanceExists()) return;
    engine::GameObject::Create(ObjectName)->AddComponent<InternetReachability>();
}
