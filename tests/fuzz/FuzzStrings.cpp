// String tables and the text formatter: a table of any shape loads, and any text used as a format
// string (a translation may be broken) formats or comes back as written.
#include "FuzzSupport.h"

#include "engine/core/Format.h"
#include "foundation/text/StringTableAsset.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Quiet();
    const auto text = fuzz::Text(data, size);
    fuzz::ReadWriteRead<StringTableAsset>(text);
    (void)engine::Format(text);
    (void)engine::Format(text, 42, -7.25, "word", std::int64_t(1) << 40);
    return 0;
}
