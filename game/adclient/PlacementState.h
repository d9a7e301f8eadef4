#pragma once
// Where a placement stands between the game's calls and the SDK's events.
enum class PlacementState { None = 0, Loading = 1, Ready = 2, RequestingShow = 3, Showing = 4, Hidden = 5 };
