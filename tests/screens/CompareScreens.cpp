// Compares two folders of screenshots, picture by picture: `compare_screens REFERENCE CAPTURED NAME...`.
// A pixel differs when one of its channels is off by more than the tolerance; a picture fails when more
// than a small share of its pixels differ (text antialiasing and fades may move a few), or when its size
// differs. Prints one line per picture and exits 1 when any fails.
#include "engine/image/ImageCodec.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kChannelTolerance = 24;     // of 255
constexpr double kDifferingShare = 0.002; // of the picture's pixels

std::shared_ptr<engine::Texture> Read(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read " + path;
        return nullptr;
    }
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return engine::ImageCodec::Decode(bytes, &error);
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s REFERENCE_DIR CAPTURED_DIR NAME...\n", argv[0]);
        return 2;
    }
    const std::string reference = argv[1], captured = argv[2];
    bool failed = false;
    for (int i = 3; i < argc; ++i) {
        const std::string name = argv[i];
        std::string error;
        auto want = Read(reference + "/" + name, error);
        auto got = want ? Read(captured + "/" + name, error) : nullptr;
        if (!want || !got) {
            std::printf("%s: %s\n", name.c_str(), error.c_str());
            failed = true;
            continue;
        }
        if (want->Width() != got->Width() || want->Height() != got->Height()) {
            std::printf("%s: %d x %d, the reference is %d x %d\n", name.c_str(), got->Width(), got->Height(),
                        want->Width(), want->Height());
            failed = true;
            continue;
        }
        const auto& a = want->Pixels();
        const auto& b = got->Pixels();
        std::size_t differing = 0, pixels = a.size() / 4;
        int worst = 0;
        for (std::size_t p = 0; p < pixels; ++p) {
            int off = 0;
            for (int c = 0; c < 4; ++c)
                off = std::max(off, std::abs(int(a[p * 4 + c]) - int(b[p * 4 + c])));
            worst = std::max(worst, off);
            if (off > kChannelTolerance) ++differing;
        }
        double share = pixels ? double(differing) / double(pixels) : 0.0;
        bool ok = share <= kDifferingShare;
        std::printf("%s: %s, %zu pixels differ (%.3f%%), largest channel difference %d\n", name.c_str(),
                    ok ? "matches" : "DIFFERS", differing, share * 100.0, worst);
        failed = failed || !ok;
    }
    return failed ? 1 : 0;
}
