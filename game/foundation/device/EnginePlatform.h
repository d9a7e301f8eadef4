#pragma once
// The platform id the toolbox reports; the game is built as its phone version (Android).
namespace Toolbox {

class EnginePlatform {
public:
    enum class Id {
        Unknown = 0,
        iPhone = 1,
        Android = 2,
        WindowsPhone8 = 3,
        MacOSStandalone = 4,
        WindowsStandalone = 5,
        WindowsStore = 6
    };
    static constexpr Id id = Id::Android;
};

} // namespace Toolbox
