#pragma once
// A clip: a timeline of key-framed properties of the animated object (or of a child by path) and of
// events at given times. Keys are linear in between; a property holds its first key before it and its last
// key after it.
#include <functional>
#include <string>
#include <vector>

namespace engine {

class GameObject;

// Passed to the handlers of an animation event.
struct AnimationEvent {
    std::string functionName;
    std::string stringParameter;
    float floatParameter = 0.0f;
    int intParameter = 0;
    float time = 0.0f;
};

enum class AnimatedProperty {
    LocalScaleX,
    LocalScaleY,
    LocalScale, // x and y together
    LocalRotationZ,
    AnchoredPositionX,
    AnchoredPositionY,
    GraphicAlpha,
    CanvasGroupAlpha,
    Active, // value above 0.5: active
};

class AnimationClip {
public:
    struct Key {
        float time;
        float value;
    };
    struct Track {
        std::string path; // child of the animated object ("" for the object itself)
        AnimatedProperty property = AnimatedProperty::LocalScale;
        std::vector<Key> keys; // by time
        float Sample(float t) const;
    };

    std::string name;
    float length = 1.0f;
    bool loop = false;
    std::vector<Track> tracks;
    std::vector<AnimationEvent> events; // by time

    AnimationClip& AddKeys(std::string path, AnimatedProperty property, std::vector<Key> keys);
    AnimationClip& AddEvent(float time, std::string functionName, std::string stringParameter = {},
                            float f = 0.0f, int i = 0);
    // Writes every track's value at time t to the object and its children.
    void Apply(GameObject* root, float t) const;
};

} // namespace engine
