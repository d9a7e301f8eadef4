#pragma once
// Social sign-in and the cloud copy of progress, in their least form until the online feature lands:
// nobody is ever signed in, so a progress change only counts that the cloud copy would be due a merge.
class FacebookConnect {
public:
    // Marks the signed-in player's cloud record for a merge and a later upload.
    static void ProgressUpdated() { ++progressUpdates; }
    // How often progress was flagged this run.
    static inline int progressUpdates = 0;
};
