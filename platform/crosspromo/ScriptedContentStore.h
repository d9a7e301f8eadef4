#pragma once
// The content store for tests: files from a map the test fills (or a fixture folder), a set of names
// that fail, answers after a number of polls; every fetch and tracking query recorded.
#include "platform/crosspromo/ContentStore.h"

#include "engine/io/Files.h"

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace platform {

class ScriptedContentStore : public ContentStore {
public:
    std::map<std::string, std::string> files;
    std::filesystem::path folder; // read when `files` lacks the name and this is set
    std::set<std::string> failing;
    int polls = 1; // polls before the answer
    std::vector<std::string> fetched;
    std::vector<std::string> tracked;

    Poll Fetch(const std::string& file, const std::string& query, std::size_t maxBytes) override {
        fetched.push_back(file + (query.empty() ? "" : "?" + query));
        Result result{false, {}, "no file " + file};
        if (!IsPlainFileName(file) || failing.count(file)) {
            result.error = "failed";
        } else if (auto it = files.find(file); it != files.end()) {
            result = {true, it->second, {}};
        } else if (!folder.empty()) {
            if (auto text = engine::Files::ReadText(folder / file)) result = {true, *text, {}};
        }
        if (result.ok && result.body.size() > maxBytes) result = {false, {}, "too large"};
        return Later(result);
    }

    Poll Track(const std::string& query) override {
        tracked.push_back(query);
        return Later({true, {}, {}});
    }

private:
    Poll Later(Result result) {
        auto left = std::make_shared<int>(polls);
        return [left, result]() -> std::optional<Result> {
            if ((*left)-- > 0) return std::nullopt;
            return result;
        };
    }
};

} // namespace platform
