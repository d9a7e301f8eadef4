#pragma once
// The development scene of the split-word prototype: the catalogue manager and the prototype's screen.
// Started with `--dev-scene WordBitsTest` in development builds.
namespace scenes {

constexpr const char* WordBitsTestSceneName = "WordBitsTest";
void RegisterWordBitsTestScene();

} // namespace scenes
