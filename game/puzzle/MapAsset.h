#pragma once
// The classic chapter map: per chapter its button grid, its puzzles (the boss among them) and, per
// language, the letters on the buttons and the map words they spell.
#include <string>
#include <string_view>
#include <vector>

struct MapAsset {
    static constexpr const char* AssetType = "MapAsset";

    // Cell codes of a chapter's grid; a code above 0 is the button of that puzzle.
    static constexpr int BLANK = -2;
    static constexpr int CHAPTER_NUMBER = -1;
    static constexpr int EMPTY_SPACE = 0;

    struct Chapter {
        struct Word {
            std::string letters;
            int index = 0;
            // The puzzles whose buttons spell the word; it is complete when all of them are.
            std::vector<int> puzzles;

            template <class V> void Fields(V& v) {
                v("letters", letters);
                v("index", index);
                v("puzzles", puzzles);
            }
        };

        struct Localisation {
            std::string key;        // "english", ...
            std::vector<int> chars; // parallel to `data`: the character on that button, 0 for none
            std::vector<Word> words;

            template <class V> void Fields(V& v) {
                v("key", key);
                v("chars", chars);
                v("words", words);
            }
        };

        std::string s; // label for the content tools
        int number = 0;
        int numRows = 0;
        std::vector<int> data; // row by row
        int bossPuzzle = 0;
        std::vector<int> puzzles; // chapter order
        std::vector<Localisation> localisations;

        // The localisation with that key, or null.
        const Localisation* FindLocalisation(std::string_view key) const {
            for (const Localisation& l : localisations)
                if (l.key == key) return &l;
            return nullptr;
        }

        template <class V> void Fields(V& v) {
            v("s", s);
            v("number", number);
            v("numRows", numRows);
            v("data", data);
            v("bossPuzzle", bossPuzzle);
            v("puzzles", puzzles);
            v("localisations", localisations);
        }
    };

    std::vector<Chapter> chapters; // as shipped: newest chapter first

    template <class V> void Fields(V& v) { v("chapters", chapters); }
};
