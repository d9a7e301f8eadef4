// The engine's JSON reader over a record with every kind of member: any text reads or fails cleanly,
// a text it reads is JSON by the book (nlohmann's parser accepts it too), and what it writes reads back.
#include "FuzzSupport.h"

#include "tests/engine/io/AllKindsRecord.h"

#include <nlohmann/json.hpp>

using jsontest::Record;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Quiet();
    const auto text = fuzz::Text(data, size);
    Record record;
    if (engine::Json::Read(text, record) && !nlohmann::json::accept(text)) {
        // A number past a double's range reads as infinity by design; the book parser refuses it as
        // an overflow (its error 406). Anything else it refuses, the reader must refuse too.
        bool overflowOnly = false;
        try {
            (void)nlohmann::json::parse(text);
        } catch (const nlohmann::json::out_of_range& e) {
            overflowOnly = e.id == 406;
        } catch (const nlohmann::json::exception&) {
        }
        if (!overflowOnly) fuzz::Fail("the reader took a text that is not JSON");
    }
    fuzz::ReadWriteRead<Record>(text);
    // The tree parser: the same text either parses within the nesting cap or is refused.
    nlohmann::json tree;
    if (engine::Json::Parse(text, tree)) (void)tree.dump();
    return 0;
}
