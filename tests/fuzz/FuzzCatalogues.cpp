// The shipped catalogues and maps, as a download or a damaged install could hand them over.
#include "FuzzSupport.h"

#include "puzzle/BonusPuzzleInfoCollectionAsset.h"
#include "puzzle/MapAsset.h"
#include "puzzle/PuzzlesAsset.h"
#include "puzzle/SHPuzzlesAsset.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Quiet();
    if (size == 0) return 0;
    const auto text = fuzz::Text(data + 1, size - 1);
    switch (data[0] % 4) {
    case 0:
        fuzz::ReadWriteRead<PuzzlesAsset>(text);
        break;
    case 1:
        fuzz::ReadWriteRead<MapAsset>(text);
        break;
    case 2:
        fuzz::ReadWriteRead<SHPuzzlesAsset>(text);
        break;
    default:
        fuzz::ReadWriteRead<BonusPuzzleInfoCollectionAsset>(text);
        break;
    }
    return 0;
}
