// The configuration readers: the per-version download, a settings dictionary and remote-config values.
#include "FuzzSupport.h"

#include "foundation/config/AWSConfig.h"
#include "foundation/config/ConfigDictionary.h"
#include "platform/remoteconfig/RemoteConfigValue.h"

#include <string>

// Hands the whole input, empty included, to three readers in turn, with no selector byte. Nothing
// here calls fuzz::Fail, so a finding is a crash or an exception that escapes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Quiet();
    const std::string text(fuzz::Text(data, size));
    std::string error;
    if (auto config = AWSConfig::ParseFile(text, "1.4.0", error)) {
        // The three variables differ in type so that the lookups cover int, string and bool.
        int number = 0;
        std::string word;
        bool flag = false;
        (void)config->TryGetValue("afr_minPuzzles", number);
        (void)config->TryGetValue("afr_storePage", word);
        (void)config->TryGetValue("disable_askforreview", flag);
        (void)config->ToIndentedJson();
    }
    if (auto dictionary = ConfigDictionary::Parse(text, error)) (void)dictionary->ToCompactJson();
    platform::RemoteConfigValue value{text};
    // The first conversion to throw skips those after it; an exception of another type would end
    // the run.
    try {
        (void)value.BooleanValue();
        (void)value.LongValue();
        (void)value.DoubleValue();
    } catch (const platform::RemoteConfigValueError&) {
        // a value of another type is the documented answer
    }
    return 0;
}
