/*
 * Checks how free memory and free file descriptors become percentages, and how LinuxResources
 * combines them. The parsing and arithmetic are tested on fixed input, the descriptor share on
 * files really opened, and the combined figures on the live system.
 */
#include "platform/resources.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

TEST(Resources, FreePercent)
{
    // The percentage is rounded down, so 199 of 200 gives 99, and it is capped at 100. A total of
    // zero counts as entirely free instead of dividing by it.
    const struct {
        std::uint64_t available, total;
        int percent;
    } cases[] = {{50, 100, 50},
                 {0, 100, 0},
                 {100, 100, 100},
                 {199, 200, 99},
                 {300, 100, 100},
                 {5, 0, 100},
                 {UINT64_MAX / 200, UINT64_MAX / 100, 50}};
    for (const auto& c : cases)
        EXPECT_EQ(resources::FreePercent(c.available, c.total), c.percent) << c.available << "/" << c.total;
}

TEST(Resources, MemInfo)
{
    // 4000000 of 16000000 is 25 percent; the much lower MemFree is ignored.
    EXPECT_EQ(resources::MemoryFreePercent("MemTotal:       16000000 kB\nMemFree:  100 kB\n"
                                           "MemAvailable:    4000000 kB\n"),
              25);
    EXPECT_EQ(resources::MemoryFreePercent("MemTotal: 1000 kB\n"), std::nullopt);
    // The field name must match in full, so MemTotalX does not stand in for MemTotal.
    EXPECT_EQ(resources::MemoryFreePercent("MemTotalX: 1000 kB\nMemAvailable: 10 kB\n"), std::nullopt);
    EXPECT_EQ(resources::MemoryFreePercent(""), std::nullopt);
    EXPECT_EQ(resources::MemoryFreePercent("MemTotal: abc\nMemAvailable: 10 kB\n"), std::nullopt);
}

TEST(Resources, DescriptorShareFollowsOpenFiles)
{
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &saved), 0);
    rlimit low = saved;
    // Just the soft limit is lowered, which lets the process raise it again afterwards.
    low.rlim_cur = 200;
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &low), 0);
    const int before = resources::DescriptorFreePercent();
    std::vector<int> fds;
    for (int i = 0; i < 50; ++i) fds.push_back(open("/dev/null", O_RDONLY));
    const int after = resources::DescriptorFreePercent();
    for (int fd : fds) close(fd);
    // Restored before the check, so the tests that follow run under the usual limit.
    setrlimit(RLIMIT_NOFILE, &saved);
    // 50 files out of a limit of 200 are 25 points, however many were open before.
    EXPECT_EQ(before - after, 25);
}

TEST(Resources, SystemIsTheLowerOfTheOthers)
{
    LinuxResources r;
    const int system = r.GetFreeSystemResources(GFSR_SYSTEMRESOURCES);
    const int gdi = r.GetFreeSystemResources(GFSR_GDIRESOURCES);
    const int user = r.GetFreeSystemResources(GFSR_USERRESOURCES);
    for (int v : {system, gdi, user}) {
        EXPECT_GE(v, 0);
        EXPECT_LE(v, 100);
    }
    // Memory may move between the reads.
    EXPECT_NEAR(system, std::min(gdi, user), 1);
}
