/*
 * Replaces the services behind the notification module with scripted ones that a test can steer
 * and inspect. SetUp hands each service over to its global slot and keeps a plain pointer to it;
 * these pointers are valid until TearDown installs null. The module joins the world last, when all
 * it talks to is in place, and TearDown goes the opposite way.
 */
#pragma once
// A world with the notification module on the scripted notification service, operating system and
// crash reporter, and the wall clock fixed at 2026-05-04 12:00 local.
#include "game/config/ConfigFixture.h"

#include "telemetry/MobileNotifications.h"
#include "telemetry/NotificationAssistant.h"

#include "platform/crashreporter/ScriptedCrashReporter.h"
#include "platform/notifications/ScriptedNotificationService.h"
#include "platform/os/ScriptedOsServices.h"

class NotificationsFixture : public ConfigFixture {
protected:
    void SetUp() override {
        ConfigFixture::SetUp();
        SetLocalNow(2026, 5, 4);
        auto ownedService = std::make_unique<platform::ScriptedNotificationService>();
        service = ownedService.get();
        // The service keeps a time of its own, so it is set after the wall clock is fixed and the
        // two agree.
        service->now = engine::DateTime::Now();
        platform::NotificationService::Install(std::move(ownedService));
        auto ownedOs = std::make_unique<platform::ScriptedOsServices>();
        os = ownedOs.get();
        platform::OsServices::Install(std::move(ownedOs));
        auto ownedReporter = std::make_unique<platform::ScriptedCrashReporter>();
        reporter = ownedReporter.get();
        platform::CrashReporter::Install(std::move(ownedReporter));
        // The providers registered with the assistant are not part of the world, so they are
        // cleared at both ends to keep one test's from reaching the next.
        NotificationAssistant::Reset();
        module = world->Add<Common::MobileNotifications>("MobileNotifications");
    }
    void TearDown() override {
        NotificationAssistant::Reset();
        // The module goes before the services, so it never runs with the services already removed.
        world.reset();
        platform::NotificationService::Install(nullptr);
        platform::OsServices::Install(nullptr);
        platform::CrashReporter::Install(nullptr);
        ConfigFixture::TearDown();
    }
    // Matches part of the reported text, so a test can name an exception type without its exact
    // spelling on the platform.
    bool Reported(const std::string& type) const {
        for (const auto& call : reporter->calls)
            if (call.call == "LogException" && call.text.find(type) != std::string::npos) return true;
        return false;
    }

    platform::ScriptedNotificationService* service = nullptr;
    platform::ScriptedOsServices* os = nullptr;
    platform::ScriptedCrashReporter* reporter = nullptr;
    Common::MobileNotifications* module = nullptr;
};
