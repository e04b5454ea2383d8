/*
 * Walks the kernel's per-mapping listing once, remembering the path from the latest mapping header
 * and adding each resident size that follows to one bucket chosen by that path. The three buckets
 * add up to the total. The heap figure comes from glibc's allocator instead, so it overlaps the
 * buckets and must not be added to them. If the listing can't be opened, the page figures stay
 * zero.
 */
#include "ResidentMemory.h"

#include <malloc.h>

#include <array>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

namespace zumzum {
namespace {
constexpr double kKilobytesPerMegabyte = 1024;

bool IsGlDriverFile(std::string_view path) {
    constexpr std::array<std::string_view, 5> kParts{"/dri/", "libLLVM", "libGL", "libglapi", "libgallium"};
    for (std::string_view part : kParts)
        if (path.find(part) != std::string_view::npos) return true;
    return false;
}

// A mapping's header: "start-end perms offset dev inode [path]".
bool IsMappingHeader(const std::string& line) {
    const size_t dash = line.find('-');
    return dash != std::string::npos && dash > 0 && line.find(':') > dash && line.find(' ') > dash;
}
}  // namespace

ResidentMemory ResidentMemory::Now() {
    ResidentMemory memory;
    std::ifstream smaps("/proc/self/smaps");
    std::string line, path;
    while (std::getline(smaps, line)) {
        if (line.rfind("Rss:", 0) == 0) {
            std::istringstream fields(line.substr(4));
            double kilobytes = 0;
            fields >> kilobytes;
            const double megabytes = kilobytes / kKilobytesPerMegabyte;
            memory.total += megabytes;
            // Bracketed names such as [heap] and [stack] are the kernel's labels, not files, so
            // they count with the pathless mappings.
            if (path.empty() || path[0] == '[')
                memory.anonymous += megabytes;
            else if (IsGlDriverFile(path))
                memory.glDriverFiles += megabytes;
            else
                memory.otherFiles += megabytes;
        } else if (IsMappingHeader(line)) {
            std::istringstream fields(line);
            std::string range, perms, offset, device, inode;
            fields >> range >> perms >> offset >> device >> inode;
            // When a header has no path, the read below fails without touching the string, so
            // skipping this would charge the pages to the previous mapping's file.
            path.clear();
            std::getline(fields >> std::ws, path);
        }
    }
    const struct mallinfo2 heap = mallinfo2();
    // Large blocks that malloc maps on their own are missing from uordblks, hence the added
    // hblkhd.
    memory.heapInUse = static_cast<double>(heap.uordblks + heap.hblkhd) / (kKilobytesPerMegabyte * 1024);
    return memory;
}

}  // namespace zumzum
