#pragma once
// The word-of-the-day list of one language, as the content tools write it ("WOTDAsset/<language>"):
// words in ascending id order; id mod 1000 is the classic puzzle whose picture the word shows.
#include <string>
#include <vector>

struct WOTDWord {
    int id = 0;
    std::u16string letters;
    int lettersLength = 0;
    std::u16string extra;
    int extraLength = 0;
    std::u16string anagram;
    int anagramLength = 0;
    std::vector<int> indices;
    std::string image;
    // Carried in the list; the game doesn't read them.
    std::string s;
    std::string start;

    template <class V> void Fields(V& v) {
        v("id", id);
        v("letters", letters);
        v("lettersLength", lettersLength);
        v("extra", extra);
        v("extraLength", extraLength);
        v("anagram", anagram);
        v("anagramLength", anagramLength);
        v("indices", indices);
        v("image", image);
        v("s", s);
        v("start", start);
    }
};

struct WOTDObject {
    std::vector<WOTDWord> words;
    template <class V> void Fields(V& v) { v("words", words); }
};

struct WOTDAsset {
    static constexpr const char* AssetType = "WOTDAsset";
    WOTDObject obj;
    template <class V> void Fields(V& v) { v("obj", obj); }
};
