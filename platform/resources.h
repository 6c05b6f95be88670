#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// Arguments of GetFreeSystemResources.
enum : int { GFSR_SYSTEMRESOURCES = 0, GFSR_GDIRESOURCES = 1, GFSR_USERRESOURCES = 2 };

// Free shares of the system's resources in percent (0..100), as the About box shows them.
class IResources {
public:
    virtual ~IResources() = default;
    virtual int GetFreeSystemResources(int which) = 0;
};

// Linux figures stand in for the two heaps of the original:
//  - "GDI": the free share of the machine's memory (MemAvailable / MemTotal of /proc/meminfo);
//  - "user": the free share of this process's file-descriptor limit (open descriptors in
//    /proc/self/fd against the soft RLIMIT_NOFILE);
//  - "system": the lower of the two. A figure that cannot be read counts as 100 (nothing in use).
class LinuxResources : public IResources {
public:
    int GetFreeSystemResources(int which) override;
};

namespace resources {

// Free share in percent, rounded down and kept within 0..100; 100 when total is 0.
int FreePercent(std::uint64_t available, std::uint64_t total);
// Free memory share from the text of /proc/meminfo; nothing when a field is missing.
std::optional<int> MemoryFreePercent(std::string_view meminfo);
int MemoryFreePercent();
int DescriptorFreePercent();

}  // namespace resources
