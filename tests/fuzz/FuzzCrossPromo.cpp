// The cross-promotion screen's downloaded catalogue ("moregames.json" from the label's content store) and
// the revision and icon versions it last saw ("moregames.json" in the data folder).
#include "FuzzSupport.h"

#include "online/MoreGames.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Quiet();
    if (size == 0) return 0;
    const auto text = fuzz::Text(data + 1, size - 1);
    if (data[0] % 2 == 1) {
        fuzz::ReadWriteRead<MoreGames::PersistentData>(text);
        return 0;
    }
    fuzz::ReadWriteRead<MoreGames::JsonObject>(text);
    MoreGames::JsonObject catalogue;
    if (!engine::Json::Read(text, catalogue)) return 0;
    for (MoreGames::Game& game : catalogue.games) {
        game.ApplyGoogleOverrides();
        (void)game.Text("german", 0);
        (void)game.Text("english", 3);
        // A tap opens only a store page with a package id.
        if (auto page = game.StorePage(); page && page->rfind("market://details?id=", 0) != 0)
            fuzz::Fail("a catalogue entry opens something other than a store page");
    }
    return 0;
}
