#include "telemetry/VCSRevision.h"

#include "engine/io/Folders.h"

#include <fstream>

const std::string& VCSRevision::Value() {
    static const std::string value = [] {
        std::ifstream in(engine::Folders::StreamingAssetsPath() / "VCSRevision.txt");
        std::string line;
        if (in) std::getline(in, line);
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\n'))
            line.pop_back();
        return line;
    }();
    return value;
}
