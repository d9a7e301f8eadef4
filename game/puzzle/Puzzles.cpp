/*
 * Answers lookups in a classic and a bonus puzzle catalogue and fetches clue pictures, keeping the
 * last one loaded. Start keeps catalogues that are already set, or loads those of the running
 * language with English and then an empty catalogue as fallbacks. Both routes end in
 * SetCatalogues, which rebuilds the indexes that lookups by number rely on. For an unknown number
 * the Find methods return null and the Get methods throw. Pictures arrive through a callback from
 * a coroutine.
 */
#include "puzzle/Puzzles.h"

#include "economy/WOTD.h"
#include "foundation/text/Localisation.h"
#include "puzzle/StreamingAssetsTextureLoader.h"

#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/io/Folders.h"
#include "engine/io/Resources.h"

#include <stdexcept>

namespace {

// One shared empty catalogue stands in for a missing one, so after SetCatalogues neither pointer
// is null and Index can read it unchecked.
const std::shared_ptr<const PuzzlesAsset>& EmptyCatalogue() {
    static const std::shared_ptr<const PuzzlesAsset> empty = std::make_shared<PuzzlesAsset>();
    return empty;
}

// An empty folder adds no slash: "french" for the classic catalogue, "Bonus/french" for the bonus
// one.
std::string Joined(std::string_view folder, const std::string& language) {
    return folder.empty() ? language : std::string(folder) + "/" + language;
}

} // namespace

void Puzzles::Start() {
    Singleton<Puzzles>::Start();
    if (!textureLoader) textureLoader = std::make_shared<StreamingAssetsTextureLoader>();
    // Catalogues the scene (or a test) gave are kept; otherwise the ones of this run's language.
    if (puzzlesAsset || bonusPuzzlesAsset)
        SetCatalogues(puzzlesAsset, bonusPuzzlesAsset);
    else
        LoadCatalogues(CurrentLanguageAssetName());
}

std::string Puzzles::LanguageAssetName(bool german, bool french, bool italian, bool spanish) {
    if (german) return "german";
    if (french) return "french";
    if (italian) return "italian";
    if (spanish) return "spanish";
    return "english";
}

std::string Puzzles::CurrentLanguageAssetName() {
    return LanguageAssetName(Localisation::IsLanguageGerman(), Localisation::IsLanguageFrench(),
                             Localisation::IsLanguageItalian(), Localisation::IsLanguageSpanish());
}

// If "Bonus/italian" is missing, a warning is logged and "Bonus/english" is tried; if that fails
// too, an error is logged and the empty catalogue returned. English isn't tried twice.
std::shared_ptr<const PuzzlesAsset> Puzzles::LoadCatalogue(std::string_view folder,
                                                           const std::string& language, std::string* loaded) {
    if (loaded) *loaded = language;
    if (auto asset = engine::Resources::Load<PuzzlesAsset>(Joined(folder, language))) return asset;
    // Set before the fallback is tried, so the reported name is "english" even when the result is
    // the empty catalogue.
    if (loaded) *loaded = "english";
    if (language != "english") {
        engine::Debug::LogWarning("[Puzzles] No catalogue \"" + Joined(folder, language) +
                                  "\"; playing English");
        if (auto asset = engine::Resources::Load<PuzzlesAsset>(Joined(folder, "english"))) return asset;
    }
    engine::Debug::LogError("[Puzzles] No catalogue \"" + Joined(folder, "english") + "\": it stays empty");
    return EmptyCatalogue();
}

void Puzzles::LoadCatalogues(const std::string& language) {
    std::string loaded;
    auto classic = LoadCatalogue("", language, &loaded);
    // The bonus catalogue falls back on its own, so the two may differ in language. Only the
    // classic one's is recorded.
    SetCatalogues(std::move(classic), LoadCatalogue("Bonus", language));
    // Must follow SetCatalogues, which clears this name.
    catalogueLanguage_ = loaded;
}

// Catalogues handed in directly have no recorded language, so the run's own language is reported
// for them.
std::string Puzzles::CatalogueLanguage() const {
    return catalogueLanguage_.empty() ? CurrentLanguageAssetName() : catalogueLanguage_;
}

std::string Puzzles::PlayedCatalogueLanguage() {
    const Puzzles* puzzles = Find();
    return puzzles ? puzzles->CatalogueLanguage() : CurrentLanguageAssetName();
}

void Puzzles::SetCatalogues(std::shared_ptr<const PuzzlesAsset> classic,
                            std::shared_ptr<const PuzzlesAsset> bonus) {
    catalogueLanguage_.clear();
    puzzlesAsset = classic ? std::move(classic) : EmptyCatalogue();
    bonusPuzzlesAsset = bonus ? std::move(bonus) : EmptyCatalogue();
    // The indexes hold positions in the lists just set, so they must be rebuilt whenever a
    // catalogue changes.
    puzzleIndex = Index(puzzlesAsset.get(), "puzzle");
    bonusIndex = Index(bonusPuzzlesAsset.get(), "bonus puzzle");
}

// Maps each number to its position: numbers 7, 9, 7 give 7 at 0 and 9 at 1, with an error logged
// for the third record.
std::unordered_map<int, int> Puzzles::Index(const PuzzlesAsset* asset, const char* what) {
    std::unordered_map<int, int> index;
    index.reserve(asset->puzzles.size());
    for (std::size_t i = 0; i < asset->puzzles.size(); ++i) {
        int number = asset->puzzles[i].number;
        // The first record of a number is the one the catalogue has always answered with.
        if (!index.emplace(number, static_cast<int>(i)).second)
            engine::Debug::LogError(engine::Format(
                "[Puzzles] The catalogue lists {0} {1} twice; the first is kept", what, number));
    }
    return index;
}

int Puzzles::GetNumPuzzles() const {
    return puzzlesAsset ? static_cast<int>(puzzlesAsset->puzzles.size()) : 0;
}

// The reference points into the catalogue itself, so it is good only while that catalogue is held;
// SetCatalogues may let it go.
const Puzzles::Puzzle& Puzzles::GetPuzzleWithIndex(int index) const {
    if (index < 0 || index >= GetNumPuzzles())
        throw std::out_of_range(engine::Format("Puzzle index {0} is outside the catalogue", index));
    return puzzlesAsset->puzzles[static_cast<std::size_t>(index)];
}

const Puzzles::Puzzle* Puzzles::FindPuzzleWithNumber(int number) const {
    auto it = puzzleIndex.find(number);
    return it == puzzleIndex.end() ? nullptr : &puzzlesAsset->puzzles[static_cast<std::size_t>(it->second)];
}

const Puzzles::Puzzle& Puzzles::GetPuzzleWithNumber(int number) const {
    if (const Puzzle* puzzle = FindPuzzleWithNumber(number)) return *puzzle;
    throw std::runtime_error(engine::Format("Could not get puzzle with number {0}", number));
}

int Puzzles::GetNumBonusPuzzles() const {
    return bonusPuzzlesAsset ? static_cast<int>(bonusPuzzlesAsset->puzzles.size()) : 0;
}

const Puzzles::Puzzle& Puzzles::GetBonusPuzzleWithIndex(int index) const {
    if (index < 0 || index >= GetNumBonusPuzzles())
        throw std::out_of_range(engine::Format("Bonus puzzle index {0} is outside the catalogue", index));
    return bonusPuzzlesAsset->puzzles[static_cast<std::size_t>(index)];
}

const Puzzles::Puzzle* Puzzles::FindBonusPuzzleWithNumber(int number) const {
    auto it = bonusIndex.find(number);
    return it == bonusIndex.end() ? nullptr
                                  : &bonusPuzzlesAsset->puzzles[static_cast<std::size_t>(it->second)];
}

const Puzzles::Puzzle& Puzzles::GetBonusPuzzleWithNumber(int number) const {
    if (const Puzzle* puzzle = FindBonusPuzzleWithNumber(number)) return *puzzle;
    throw std::runtime_error(engine::Format("Could not get bonus puzzle with number {0}", number));
}

// Words count from 0, and an index outside the puzzle's list throws instead of reading past its
// end.
const Puzzles::Puzzle::Word& Puzzles::GetWord(const Puzzle& puzzle, int index) {
    if (index < 0 || index >= static_cast<int>(puzzle.words.size()))
        throw std::out_of_range(engine::Format("Puzzle {0} has no word {1}", puzzle.number, index));
    return puzzle.words[static_cast<std::size_t>(index)];
}

// ---- Clue pictures ----

std::string Puzzles::PuzzleImageAddress(int number) {
    // The number is padded to three digits, so puzzle 7 is "007.jpg".
    return engine::Folders::StreamingAssetsPath().string() + "/PuzzleImages/" +
           engine::Format("{0:000}.jpg", number);
}

void Puzzles::GetPuzzleTexture(const Puzzle& puzzle, TextureCallback callback) {
    int number = puzzle.number;
    // The word of the day's own number names no picture, so its image number is used instead.
    // Without a WOTD the request goes out for 0.
    if (number == WOTD::PuzzleNumber) {
        WOTD* wotd = WOTD::Instance();
        number = wotd ? wotd->GetImageNumber() : 0;
    }
    GetPuzzleTexture(number, std::move(callback));
}

void Puzzles::GetPuzzleTexture(int number, TextureCallback callback) {
    StartCoroutine(GetPuzzleTextureCR(number, std::move(callback)));
}

// Each way out calls the callback, with null for a failure, so a caller isn't left waiting. The
// arguments are taken by value because the routine can outlive the call that started it.
engine::Routine Puzzles::GetPuzzleTextureCR(int number, TextureCallback callback) {
    // Only the last loaded picture is kept, so asking for the same number again needs no new
    // request.
    if (puzzleTexture && puzzleTextureNumber == number) {
        if (callback) callback(puzzleTexture);
        co_return;
    }
    if (!textureLoader) {
        engine::Debug::LogError(engine::Format("[Puzzles] No picture loader for puzzle {0}", number));
        if (callback) callback(nullptr);
        co_return;
    }
    std::shared_ptr<PuzzleTextureLoader::Request> request = textureLoader->Load(PuzzleImageAddress(number));
    if (!request) {
        if (callback) callback(nullptr);
        co_return;
    }
    co_await request;
    // The picture is taken before Release, which frees what the request holds.
    std::shared_ptr<engine::Texture> texture = request->Texture();
    request->Release();
    if (!texture) {
        engine::Debug::LogWarning(engine::Format("[Puzzles] No picture for puzzle {0}", number));
    } else {
        // Number and picture change together, and only on success; a failed load leaves the
        // earlier picture cached.
        puzzleTextureNumber = number;
        puzzleTexture = texture;
    }
    if (callback) callback(texture);
}
