#pragma once
// The store for tests: records every page asked for and answers what the test set.
#include "platform/store/StoreService.h"

#include <set>
#include <string>
#include <vector>

namespace platform {

class ScriptedStoreService : public StoreService {
public:
    bool answer = true;
    std::vector<std::string> pages;

    bool OpenStorePage(const std::string& address) override {
        pages.push_back(address);
        return answer;
    }

    std::set<std::string> installed;
    std::vector<std::string> installChecks;
    std::vector<std::string> launches;

    bool IsInstalled(const std::string& packageId) override {
        installChecks.push_back(packageId);
        return installed.count(packageId) > 0;
    }
    bool Launch(const std::string& packageId) override {
        launches.push_back(packageId);
        return installed.count(packageId) > 0;
    }
};

} // namespace platform
