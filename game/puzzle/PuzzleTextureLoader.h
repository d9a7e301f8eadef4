#pragma once
// How Puzzles fetches a clue picture: a request per address that the picture routine polls once per
// frame. The game's loader reads the streaming-assets folder; tests put in one they control.
#include "engine/core/AsyncOperation.h"

#include <memory>
#include <string>

namespace engine {
class Texture;
}

class PuzzleTextureLoader {
public:
    class Request : public engine::AsyncOperation {
    public:
        // The decoded picture once done, or null when the request failed.
        virtual std::shared_ptr<engine::Texture> Texture() const = 0;
        // Frees what the request holds; called once it has been read, whatever its outcome.
        virtual void Release() {}
    };

    virtual ~PuzzleTextureLoader() = default;
    virtual std::shared_ptr<Request> Load(const std::string& address) = 0;
};
