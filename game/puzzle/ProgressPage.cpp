// The progress debug page: record buttons, a chapter grid that jumps the map on show, and single-puzzle
// and bonus controls.
#include "economy/WOTD.h"
#include "foundation/Settings.h"
#include "foundation/save/GameSaveObjectExtensions.h"
#include "puzzle/Map.h"
#include "puzzle/Map2.h"
#include "puzzle/Progress.h"

#include "engine/core/Format.h"
#include "engine/gui/Gui.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>

namespace {

std::optional<int> ParseNumber(const std::string& text) {
    int value = 0;
    auto r = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || r.ec != std::errc() || r.ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

Map* MapOrNull() {
    return Map::Find();
}

} // namespace

void Progress::DebugJumpToChapter(int chapterNumber, bool mixup) {
    if (mixup) {
        gameSaveData->shardplay.currentChapter = std::clamp(chapterNumber, 1, Map2::NumChapters + 1);
        gameSaveData->shardplay.completedPuzzles.clear();
        gameSaveData->shardplay.unlockedPuzzles.clear();
        gameSaveData->shardplay.puzzles.clear();
    } else {
        gameSaveData->currentChapter = std::max(chapterNumber, 1);
        gameSaveData->completedPuzzles.clear();
        gameSaveData->unlockedPuzzles.clear();
        gameSaveData->puzzles.clear();
    }
    Save(true);
}

void Progress::DebugClearCurrentChapter() {
    DebugJumpToChapter(GetCurrentChapter(), false);
}

void Progress::DebugClearOneCompletedPuzzle() {
    if (gameSaveData->completedPuzzles.empty()) return;
    gameSaveData->completedPuzzles.pop_back();
    Save(true);
}

namespace {

// The current chapter's puzzles that aren't done, boss last; at most `limit`.
std::vector<int> OpenPuzzlesOfCurrentChapter(const Progress& progress, bool withBoss, std::size_t limit) {
    std::vector<int> open;
    Map* map = MapOrNull();
    if (!map) return open;
    int chapter = progress.GetCurrentChapter();
    int boss = map->GetBossPuzzleNumberForChapterNumber(chapter);
    std::vector<int> puzzles;
    map->GetPuzzleNumbersInChapterNumber(chapter, puzzles);
    for (int puzzle : puzzles)
        if (puzzle != boss && !progress.IsCompletedPuzzle(puzzle) && open.size() < limit)
            open.push_back(puzzle);
    if (withBoss && boss > 0 && !progress.IsCompletedPuzzle(boss) && open.size() < limit)
        open.push_back(boss);
    return open;
}

} // namespace

void Progress::DebugCompleteOnePuzzle() {
    for (int puzzle : OpenPuzzlesOfCurrentChapter(*this, true, 1))
        SetCompletedPuzzle(puzzle);
}

void Progress::DebugCompleteChapterExceptBoss() {
    for (int puzzle : OpenPuzzlesOfCurrentChapter(*this, false, SIZE_MAX))
        SetCompletedPuzzle(puzzle);
}

void Progress::DebugClearPuzzle(int puzzleNumber) {
    ForgetClassicPuzzle(puzzleNumber);
    Save(true);
}

void Progress::DebugSetCompletedBonusBit(int bit, bool value) {
    if (bit < 1) return;
    gameSaveData->completedBonusPuzzles.Set(bit, value);
    Save(true);
}

std::string Progress::DebugCompletedBonusPuzzlesText() const {
    std::string text;
    gameSaveData->completedBonusPuzzles.ForAllSetBits(
        [&text](int bit) { text += (text.empty() ? "" : ", ") + std::to_string(5000 + bit); });
    return text.empty() ? "none" : text;
}

void Progress::DebugRemoveWordOfTheDay() {
    gameSaveData->puzzles.erase(WOTD::PuzzleNumber);
    Save(true);
}

void Progress::DebugClearSH() {
    gameSaveData->shardplay.Clear();
    Save(true);
}

void Progress::Draw(const engine::Rect& rect) {
    using engine::Gui;
    using engine::GuiOptions;
    const float w = rect.width, h = rect.height;
    const GuiOptions third = GuiOptions::Size(w / 3, h * 0.05f);
    Gui::BeginArea(rect);
    Gui::BeginHorizontal();
    if (Gui::Button("Load", third)) GameSaveObjectExtensions::Load(gameSaveData);
    if (Gui::Button("Save", third)) Save(true);
    if (Gui::Button("Clear", third)) {
        gameSaveData->Clear();
        Save(true);
    }
    Gui::EndHorizontal();

    bool mixup = Settings::InstanceExists() && Settings::Instance()->mapMode() == Settings::MapMode::Mixup;
    Gui::Label(engine::Format("{0} chapter {1}", mixup ? "Mixup" : "Classic",
                              mixup ? GetCurrentChapterSH() : GetCurrentChapter()));
    std::vector<std::string> chapters;
    for (int c = 1; c <= Map2::NumChapters; ++c)
        chapters.push_back(engine::Format("{0:00}", c));
    int jump = Gui::SelectionGrid(-1, chapters, 10, GuiOptions::Width(w));
    if (jump >= 0) DebugJumpToChapter(jump + 1, mixup);

    Gui::BeginHorizontal();
    if (Gui::Button("Clear chapter", third)) DebugClearCurrentChapter();
    if (Gui::Button("Clear one", third)) DebugClearOneCompletedPuzzle();
    if (Gui::Button("Complete one", third)) DebugCompleteOnePuzzle();
    Gui::EndHorizontal();
    if (Gui::Button("Complete chapter except boss", GuiOptions::Size(w, h * 0.05f)))
        DebugCompleteChapterExceptBoss();

    Gui::BeginHorizontal();
    debugPuzzleNumber = Gui::TextField(debugPuzzleNumber, third);
    std::optional<int> number = ParseNumber(debugPuzzleNumber);
    if (Gui::Button("Clear puzzle", third) && number) DebugClearPuzzle(*number);
    if (Gui::Button("Complete puzzle", third) && number) SetCompletedPuzzle(*number);
    Gui::EndHorizontal();

    Gui::BeginHorizontal();
    debugBonusBit = Gui::TextField(debugBonusBit, third);
    std::optional<int> bit = ParseNumber(debugBonusBit);
    if (Gui::Button("Set bonus bit", third) && bit) DebugSetCompletedBonusBit(*bit, true);
    if (Gui::Button("Clear bonus bit", third) && bit) DebugSetCompletedBonusBit(*bit, false);
    Gui::EndHorizontal();
    Gui::Label("Completed bonus puzzles: " + DebugCompletedBonusPuzzlesText());

    Gui::BeginHorizontal();
    if (Gui::Button("Remove word of the day", third)) DebugRemoveWordOfTheDay();
    if (Gui::Button("Clear mixup", third)) DebugClearSH();
    if (Gui::Button("Next mixup chapter", third)) DebugJumpToChapter(GetCurrentChapterSH() + 1, true);
    Gui::EndHorizontal();
    Gui::EndArea();
}
