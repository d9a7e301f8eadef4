/*
 * Builds one load configuration when it awakes, then runs a coroutine from Start that asks
 * MoreGames to load until its loaded flag is set. Awake has to run first, since the coroutine
 * passes the stored config to each attempt.
 */
#include "online/MoreGamesAssistant.h"

#include "foundation/config/InternetReachability.h"
#include "foundation/helpers/ColorAsset.h"
#include "foundation/text/Localisation.h"

#include "engine/io/Resources.h"

void MoreGamesAssistant::Awake() {
    Singleton<MoreGamesAssistant>::Awake();
    config = MoreGames::Config{};
    config.createEventSystemIfRequired = false;
    config.live = true;
    config.gameId = gameId;
    config.language = Localisation::SystemLanguageToString(Localisation::Language());
    if (!background.empty())
        if (auto asset = engine::Resources::Load<ColorAsset>(background))
            config.backgroundColor = asset->color;
}

void MoreGamesAssistant::Start() {
    Singleton<MoreGamesAssistant>::Start();
    StartCoroutine(LoadRoutine());
}

engine::Routine MoreGamesAssistant::LoadRoutine() {
    if (MoreGames::IsLoaded()) co_return;
    for (;;) {
        while (!InternetReachability::IsReachable())
            co_await engine::NextFrame();
        // The return value is not used: the loading and loaded flags decide, so a load begun
        // elsewhere is waited for too.
        MoreGames::Load(config);
        while (MoreGames::IsLoading())
            co_await engine::NextFrame();
        if (MoreGames::IsLoaded()) co_return;
        co_await engine::WaitForSeconds(RetrySeconds);
        if (MoreGames::IsLoaded()) co_return;
    }
}
