#pragma once
// The progress world with the sign-in and cloud managers over scripted social and backend services. The
// services outlive BuildCloud, so building again is a relaunch on the same device and the same cloud.
#include "online/FacebookAssistant.h"
#include "online/FacebookConnect.h"
#include "online/FacebookConnectAssistant.h"
#include "online/PlayFabAssistant.h"
#include "online/PlayFabPlayer.h"

#include "game/bonus/BonusWorld.h"

#include "platform/gamebackend/ScriptedGameBackendService.h"
#include "platform/social/ScriptedSocialService.h"

struct CloudWorld : BonusWorld {
    platform::ScriptedGameBackendService* backend = nullptr;
    platform::ScriptedSocialService* social = nullptr;
    PlayFabPlayer* record = nullptr;
    PlayFabAssistant* playFab = nullptr;
    FacebookAssistant* facebook = nullptr;
    FacebookConnect* connect = nullptr;
    FacebookConnectAssistant* cloud = nullptr;

    CloudWorld() {
        auto b = std::make_unique<platform::ScriptedGameBackendService>();
        backend = b.get();
        platform::GameBackendService::Install(std::move(b));
        auto s = std::make_unique<platform::ScriptedSocialService>();
        social = s.get();
        platform::SocialService::Install(std::move(s));
        FacebookConnectAssistant::readyToApply = [] { return true; };
    }
    ~CloudWorld() {
        world.reset();
        FacebookConnectAssistant::readyToApply = nullptr;
        platform::GameBackendService::Install(nullptr);
        platform::SocialService::Install(nullptr);
    }

    // A launch: the progress managers (over `mapAsset`), then the cloud's; no frame run yet.
    void BuildCloud(std::shared_ptr<const MapAsset> mapAsset = TwoChapterMap()) {
        world.reset();
        Build(std::move(mapAsset));
        world->Add<StringTable>("StringTable")->Init("english");
        puzzles = world->Add<Puzzles>("Puzzles");
        bonus = world->Add<BonusPuzzles>("BonusPuzzles");
        record = world->Add<PlayFabPlayer>("PlayFabPlayer");
        playFab = world->Add<PlayFabAssistant>("PlayFabAssistant");
        facebook = world->Add<FacebookAssistant>("FacebookAssistant");
        connect = world->Add<FacebookConnect>("FacebookConnect");
        cloud = world->Add<FacebookConnectAssistant>("FacebookConnectAssistant");
        world->player.AddFrameHook(engine::FramePhase::Input, [this] {
            backend->Step();
            social->Step();
        });
    }
    void Frames(int n) { world->Frames(n); }
    int Coins() const { return currency->coins(); }
    // The cloud's copy of this player's data.
    platform::GameBackendData& Cloud() { return backend->data["P-" + social->token]; }
};
