#pragma once
// A crossword catalogue as it ships: one per language for the classic puzzles and one per language for
// the bonus puzzles (same records; a bonus puzzle's `image` is the phrase its views show).
#include <string>
#include <vector>

struct PuzzlesAsset {
    static constexpr const char* AssetType = "PuzzlesAsset";

    enum class Orientation { Across = 0, Down = 1 };

    struct Puzzle {
        struct Word {
            std::u16string letters; // the answer, one character per grid cell
            std::u16string extra;   // the decoys offered with it
            std::u16string anagram; // the letter pool in display order
            std::u16string start;   // empty, or one character per cell; upper case is shown from the start
            int lettersLength = 0;
            int extraLength = 0;
            int anagramLength = 0;
            int row = 0;
            int col = 0;
            Orientation orientation = Orientation::Across;
            int index = 0;
            // Where a further word of a multi-word answer begins inside `letters`.
            std::vector<int> indices;

            template <class V> void Fields(V& v) {
                v("letters", letters);
                v("extra", extra);
                v("anagram", anagram);
                v("start", start);
                v("lettersLength", lettersLength);
                v("extraLength", extraLength);
                v("anagramLength", anagramLength);
                v("row", row);
                v("col", col);
                v("orientation", orientation);
                v("index", index);
                v("indices", indices);
            }
        };

        std::string image;
        int number = 0;
        int width = 0;
        int height = 0;
        // Occupied bounds, inclusive; a record built in code starts inside out so the first word sets them.
        int minRow = 99;
        int maxRow = -99;
        int minCol = 99;
        int maxCol = -99;
        int numWords = 0;
        std::vector<Word> words;

        template <class V> void Fields(V& v) {
            v("image", image);
            v("number", number);
            v("width", width);
            v("height", height);
            v("minRow", minRow);
            v("maxRow", maxRow);
            v("minCol", minCol);
            v("maxCol", maxCol);
            v("numWords", numWords);
            v("words", words);
        }
    };

    std::vector<Puzzle> puzzles;

    template <class V> void Fields(V& v) { v("puzzles", puzzles); }
};
