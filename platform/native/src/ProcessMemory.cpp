#include "native/ProcessMemory.h"

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <fstream>

namespace platform::native {

std::optional<rt::MemoryUse> processMemoryUse() {
    const double page = static_cast<double>(sysconf(_SC_PAGESIZE));
    double resident = 0, shared = 0;
    std::ifstream statm("/proc/self/statm");
    double size = 0;
    if (!(statm >> size >> resident >> shared)) {
        // No /proc: the peak resident size is the best figure left.
        rusage u{};
        if (getrusage(RUSAGE_SELF, &u) != 0) return std::nullopt;
        resident = static_cast<double>(u.ru_maxrss) * 1024 / page;
        shared = 0;
    }
    rt::MemoryUse m;
    m.total = (resident - shared) * page;
#if defined(__GLIBC__) && (__GLIBC__ > 2 || __GLIBC_MINOR__ >= 33)
    const struct mallinfo2 mi = mallinfo2();
    m.inUse = static_cast<double>(mi.uordblks + mi.hblkhd);
    m.unused = static_cast<double>(mi.fordblks);
#endif
    // An allocator that keeps no counts (a sanitizer's own) leaves the resident size.
    if (m.inUse <= 0) m.inUse = resident * page;
    return m;
}

}  // namespace platform::native
