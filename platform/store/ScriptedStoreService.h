#pragma once
// The store for tests: records every page asked for and answers what the test set.
#include "platform/store/StoreService.h"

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
};

} // namespace platform
