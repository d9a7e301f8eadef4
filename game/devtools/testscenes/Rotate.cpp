/*
 * Adds the speed to the local z angle on each update, so the turning rate follows the frame rate.
 */
#include "devtools/testscenes/Rotate.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Transform.h"

void Rotate::Update() {
    if (auto* t = gameObject()->GetComponent<engine::Transform>()) t->LocalRotationZ(t->LocalEulerAngles().z + speed);
}
