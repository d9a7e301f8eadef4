/*
 * Hands two scripted services to their global slots on construction and clears the slots on
 * destruction, keeping plain pointers so that a test can script them.
 */
#pragma once
// The support desk's scripted stand-ins, installed for one test and removed after it.
#include "platform/supportdesk/ScriptedSupportDesk.h"
#include "platform/supportdesk/ScriptedSupportStores.h"

#include <memory>

// The slots own the objects; these pointers must not be used after something else is installed.
struct SupportStandIns {
    platform::ScriptedSupportDesk* desk = nullptr;
    platform::ScriptedSupportStores* stores = nullptr;

    SupportStandIns() {
        auto sdk = std::make_unique<platform::ScriptedSupportDesk>();
        desk = sdk.get();
        platform::SupportDeskService::Install(std::move(sdk));
        auto files = std::make_unique<platform::ScriptedSupportStores>();
        stores = files.get();
        platform::SupportStores::Install(std::move(files));
    }
    ~SupportStandIns() {
        platform::SupportDeskService::Install(nullptr);
        platform::SupportStores::Install(nullptr);
    }
    // A copy's destructor would empty the slots while the first object is still in use.
    SupportStandIns(const SupportStandIns&) = delete;
    SupportStandIns& operator=(const SupportStandIns&) = delete;
};
