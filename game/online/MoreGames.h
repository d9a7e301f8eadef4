#pragma once
// The cross-promotion screen, in its least form until that feature lands: its catalogue never loads, so
// every more-games control stays hidden and Show does nothing.
class MoreGames {
public:
    static bool isLoaded() { return false; }
    static void Show() {}
    static void ResetNotificationCount() { notificationCount = 0; }
    static inline int notificationCount = 0;
};
