#pragma once
// An SQLite file layer over the system's that makes the disk misbehave on demand: full, read-only,
// refusing access, or failing reads. The store tests open their databases through it by name.
#include <atomic>
#include <thread>
#include <vector>

namespace iotest {

enum class DiskFault { None, Full, ReadOnly, Permission, IoError };

class FaultVfs {
public:
    // Registers the layer (once) and returns its name for the store's options.
    static const char* Name();
    static void Set(DiskFault fault) { fault_ = fault; }
    static DiskFault Current() { return fault_; }
    // The threads that synced a file through the layer since the last call, in order.
    static std::vector<std::thread::id> TakeSyncThreads();

private:
    static inline std::atomic<DiskFault> fault_{DiskFault::None};
};

// Sets a fault for a scope.
struct ScopedDiskFault {
    explicit ScopedDiskFault(DiskFault fault) { FaultVfs::Set(fault); }
    ~ScopedDiskFault() { FaultVfs::Set(DiskFault::None); }
};

} // namespace iotest
