/*
 * Turns kernel figures into free percentages: memory from the text of /proc/meminfo, descriptors
 * by counting /proc/self/fd against the process limit. Both go through FreePercent(), and
 * GetFreeSystemResources() returns one of them or the lower.
 */
#include "platform/resources.h"

#include <sys/resource.h>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace resources {

int FreePercent(std::uint64_t available, std::uint64_t total)
{
    if (total == 0) return 100;
    available = std::min(available, total);
    // Multiplied before dividing, as integer division would lose the share: 1 of 3 gives 100 / 3 =
    // 33, not 0.
    return static_cast<int>(available * 100 / total);
}

namespace {

// Number on the first line that starts with the name and a colon; the colon keeps a longer name
// with the same beginning from matching. From "MemTotal:   16000 kB" the blanks are skipped and
// from_chars stops at the next one, giving 16000. The unit is ignored, which is harmless for a
// ratio of two fields in the same unit.
std::optional<std::uint64_t> field(std::string_view text, std::string_view name)
{
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        if (line.size() > name.size() && line.substr(0, name.size()) == name && line[name.size()] == ':') {
            std::string_view rest = line.substr(name.size() + 1);
            std::size_t d = rest.find_first_not_of(' ');
            if (d == std::string_view::npos) return std::nullopt;
            std::uint64_t v = 0;
            auto r = std::from_chars(rest.data() + d, rest.data() + rest.size(), v);
            if (r.ec != std::errc()) return std::nullopt;
            return v;
        }
        pos = end + 1;
    }
    return std::nullopt;
}

}  // namespace

std::optional<int> MemoryFreePercent(std::string_view meminfo)
{
    auto total = field(meminfo, "MemTotal");
    auto available = field(meminfo, "MemAvailable");
    if (!total || !available) return std::nullopt;
    return FreePercent(*available, *total);
}

int MemoryFreePercent()
{
    // If the file cannot be opened the text stays empty, no field is found and the result is 100.
    std::ifstream in("/proc/meminfo");
    std::stringstream text;
    text << in.rdbuf();
    return MemoryFreePercent(text.str()).value_or(100);
}

int DescriptorFreePercent()
{
    rlimit lim{};
    // An unlimited count has no share to compute, so it reads as entirely free.
    if (getrlimit(RLIMIT_NOFILE, &lim) != 0 || lim.rlim_cur == RLIM_INFINITY) return 100;
    std::error_code ec;
    std::uint64_t open = 0;
    for (std::filesystem::directory_iterator it("/proc/self/fd", ec), end; !ec && it != end; it.increment(ec))
        ++open;
    if (ec) return 100;
    // The listing itself holds one descriptor while it runs.
    if (open > 0) --open;
    std::uint64_t limit = lim.rlim_cur;
    // The soft limit can be lowered below what is already open, and the unsigned subtraction would
    // then wrap; the cap makes it 0. With 24 open of 1024, 1000 * 100 / 1024 gives 97.
    return FreePercent(limit - std::min(open, limit), limit);
}

}  // namespace resources

int LinuxResources::GetFreeSystemResources(int which)
{
    switch (which) {
        case GFSR_GDIRESOURCES:
            return resources::MemoryFreePercent();
        case GFSR_USERRESOURCES:
            return resources::DescriptorFreePercent();
        default:
            return std::min(resources::MemoryFreePercent(), resources::DescriptorFreePercent());
    }
}
