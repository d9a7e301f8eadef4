/*
 * Rebuilds the line at every Update and assigns it only when it differs; a missing string leaves
 * it empty.
 */
#include "online/UICloudPlayerId.h"

#include "foundation/StringTable.h"
#include "online/PlayFabPlayer.h"

void UICloudPlayerId::Update() {
    std::string line;
    if (PlayFabPlayer* player = PlayFabPlayer::CurrentPlayer(); player && !player->playFabId.empty())
        line = StringTable::Get("cloud_player_id", player->playFabId).value_or(std::string());
    if (line != text) text = line;
}
