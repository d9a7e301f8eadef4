#pragma once
// The build's source revision, from "VCSRevision.txt" in the streaming assets (empty without the file).
#include <string>

class VCSRevision {
public:
    // Read once; the first line, trimmed.
    static const std::string& Value();
};
