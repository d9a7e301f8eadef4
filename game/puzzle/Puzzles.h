#pragma once
// The classic and bonus crossword catalogues of the player's language, and the clue pictures (one cached).
// The catalogues load once in the start step; a change of language applies from the next launch.
#include "foundation/Singleton.h"
#include "puzzle/PuzzleTextureLoader.h"
#include "puzzle/PuzzlesAsset.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {
class Texture;
}

class Puzzles : public Singleton<Puzzles> {
public:
    using Puzzle = PuzzlesAsset::Puzzle;
    using TextureCallback = std::function<void(std::shared_ptr<engine::Texture>)>;

    std::shared_ptr<const PuzzlesAsset> puzzlesAsset;
    std::shared_ptr<const PuzzlesAsset> bonusPuzzlesAsset;
    // The one cached clue picture.
    int puzzleTextureNumber = 0;
    std::shared_ptr<engine::Texture> puzzleTexture;
    // Where pictures come from; the start step puts in the streaming-assets loader when none is set.
    std::shared_ptr<PuzzleTextureLoader> textureLoader;

    int ExecutionOrder() const override { return -500; }
    void Start() override;

    // The catalogue name for the language tests, in the order German, French, Italian, Spanish; any
    // other language plays the English catalogue.
    static std::string LanguageAssetName(bool german, bool french, bool italian, bool spanish);
    // The name for this run's language.
    static std::string CurrentLanguageAssetName();
    // Loads the catalogue of that language, or the English one when it is missing; without either, an
    // empty catalogue and an error line. `loaded` (when given) gets the language actually loaded.
    static std::shared_ptr<const PuzzlesAsset>
    LoadCatalogue(std::string_view folder, const std::string& language, std::string* loaded = nullptr);
    // Loads both catalogues for the language and indexes them.
    void LoadCatalogues(const std::string& language);
    // Indexes the given catalogues (tests hand in their own).
    void SetCatalogues(std::shared_ptr<const PuzzlesAsset> classic,
                       std::shared_ptr<const PuzzlesAsset> bonus);
    // The language of the classic catalogue in play: English when this run's language has none of its
    // own. Catalogues handed in count as this run's language.
    std::string CatalogueLanguage() const;
    // That of the catalogue in play, or of this run when no catalogue manager is in the scene.
    static std::string PlayedCatalogueLanguage();

    int GetNumPuzzles() const;
    // Throws std::out_of_range outside the catalogue.
    const Puzzle& GetPuzzleWithIndex(int index) const;
    // Throws "Could not get puzzle with number {0}" for a number the catalogue lacks.
    const Puzzle& GetPuzzleWithNumber(int number) const;
    // Null for a number the catalogue lacks.
    const Puzzle* FindPuzzleWithNumber(int number) const;
    int GetNumBonusPuzzles() const;
    const Puzzle& GetBonusPuzzleWithIndex(int index) const;
    // Throws "Could not get bonus puzzle with number {0}".
    const Puzzle& GetBonusPuzzleWithNumber(int number) const;
    const Puzzle* FindBonusPuzzleWithNumber(int number) const;
    static const Puzzle::Word& GetWord(const Puzzle& puzzle, int index);

    // The clue picture of the record (the word of the day shows the picture of its day).
    void GetPuzzleTexture(const Puzzle& puzzle, TextureCallback callback);
    // The picture of that number, from the cache or loaded by a routine on this component; null when it
    // can't be had. Split-word numbers index the same pictures.
    void GetPuzzleTexture(int number, TextureCallback callback);
    // "PuzzleImages/" + the number with at least three digits + ".jpg", under the streaming-assets folder.
    static std::string PuzzleImageAddress(int number);

private:
    engine::Routine GetPuzzleTextureCR(int number, TextureCallback callback);
    static std::unordered_map<int, int> Index(const PuzzlesAsset* asset, const char* what);

    std::string catalogueLanguage_; // empty: this run's language
    // Puzzle number -> position in its catalogue.
    std::unordered_map<int, int> puzzleIndex;
    std::unordered_map<int, int> bonusIndex;
};
