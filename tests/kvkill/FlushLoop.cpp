// Sets and flushes keys for ever, carrying on from the round the database holds; after each flush it
// appends the round to a log (every other round, once it is on the disk), so the test knows which round was
// certainly flushed when it kills us.
#include "engine/io/SqliteKeyValueStore.h"
#include "tests/kvkill/FlushPattern.h"

#include <fcntl.h>
#include <string>
#include <unistd.h>

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    engine::SqliteKeyValueStore store(argv[1]);
    if (!store.IsOpen() || store.MovedAside()) return 3;
    int log = ::open(argv[2], O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (log < 0) return 4;
    for (int round = store.GetInt("round", 0) + 1;; ++round) {
        for (int k = 0; k < kvkill::kKeys; ++k)
            store.SetString(kvkill::Key(k), kvkill::Value(round, k));
        if (round % 2)
            store.SetString("odd", "yes");
        else
            store.DeleteKey("odd");
        store.SetInt("round", round);
        // The worker commits. Odd rounds are only handed over, so they meet the next round's commit in
        // flight; even rounds are waited for and logged once they are on the disk.
        if (round % 2) {
            store.Flush();
            continue;
        }
        if (!store.FlushAndWait()) return 5;
        std::string line = std::to_string(round) + "\n";
        if (::write(log, line.data(), line.size()) != static_cast<ssize_t>(line.size())) return 6;
    }
}
