#pragma once
// A split-word catalogue: per puzzle its answers cut into fragments, the decoy fragments, and the
// fragment grid of 30 slots.
#include <string>
#include <vector>

struct SHPuzzlesAsset {
    static constexpr const char* AssetType = "SHPuzzlesAsset";

    struct Puzzle {
        struct Bit {
            std::u16string letters;
            int offset = 0; // where the fragment sits inside its word

            template <class V> void Fields(V& v) {
                v("letters", letters);
                v("offset", offset);
            }
        };

        struct Word {
            std::u16string letters;
            std::vector<Bit> bits; // in order

            template <class V> void Fields(V& v) {
                v("letters", letters);
                v("bits", bits);
            }
        };

        std::string image;
        int number = 0;
        std::vector<Word> words;
        std::vector<Bit> extraBits;
        // One entry per slot: below 100, fragment v % 10 of word v / 10; from 100, decoy v - 100.
        std::vector<int> grid;

        template <class V> void Fields(V& v) {
            v("image", image);
            v("number", number);
            v("words", words);
            v("extraBits", extraBits);
            v("grid", grid);
        }
    };

    std::vector<Puzzle> puzzles;

    template <class V> void Fields(V& v) { v("puzzles", puzzles); }
};
