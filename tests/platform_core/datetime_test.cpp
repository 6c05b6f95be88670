/*
 * Checks dates held as a double, with whole days counted from 30/12/1899 and the time of day as
 * the fraction, then their text form and the current time.
 */
#include "platform/core/datetime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ctime>

TEST(DateTime, DaysSinceTheEpoch)
{
    EXPECT_DOUBLE_EQ(datetime::FromParts(1899, 12, 30), 0.0);
    EXPECT_DOUBLE_EQ(datetime::FromParts(1900, 1, 1), 2.0);
    EXPECT_DOUBLE_EQ(datetime::FromParts(2000, 1, 1), 36526.0);
    EXPECT_DOUBLE_EQ(datetime::FromParts(2026, 12, 21, 12), 46377.5);
    // Before the epoch the fraction still counts forward from midnight: day -1 at 06:00 is -1.25,
    // not -0.75.
    EXPECT_DOUBLE_EQ(datetime::FromParts(1899, 12, 29, 6), -1.25);
}

TEST(DateTime, Text)
{
    // A time of midnight is left out of the text. Rounding is finer than a second: 0.9 s past
    // midnight does not become 00:00:01, yet 0.0001 s before it reaches the next day.
    const std::pair<double, const char*> cases[] = {
        {datetime::FromParts(2026, 12, 21, 14, 5, 9), "21/12/2026 14:05:09"},
        {datetime::FromParts(2026, 12, 21), "21/12/2026"},
        {datetime::FromParts(2026, 12, 21) + 0.9 / 86400, "21/12/2026"},  // first second after midnight
        {datetime::FromParts(2026, 12, 21, 0, 0, 1), "21/12/2026 00:00:01"},
        {datetime::FromParts(2024, 2, 29, 23, 59, 59), "29/02/2024 23:59:59"},
        {datetime::FromParts(2026, 12, 21) - 0.0001 / 86400, "21/12/2026"},  // rounds up into the next day
        {0.0, "30/12/1899"},
        {-1.25, "29/12/1899 06:00:00"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(datetime::DateTimeToStr(value), text) << value;
}

TEST(DateTime, NowIsLocalTime)
{
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    // tm_year counts from 1900 and tm_mon from 0, hence the two corrections.
    const double expected = datetime::FromParts(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                                                local.tm_hour, local.tm_min, local.tm_sec);
    // The clock is read twice, so a difference of up to five seconds is allowed.
    EXPECT_NEAR(datetime::Now(), expected, 5.0 / 86400);
}
