#pragma once
// The game's clue-picture loader: a texture request for a file of the streaming-assets folder.
#include "puzzle/PuzzleTextureLoader.h"

class StreamingAssetsTextureLoader : public PuzzleTextureLoader {
public:
    std::shared_ptr<Request> Load(const std::string& address) override;
};
