#include "platform/core/datetime.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace datetime {
namespace {

constexpr std::int64_t kMsPerDay = 86'400'000;

// Days from 30 December 1899 to a civil date (proleptic Gregorian).
std::int64_t DaysFromCivil(int y, int m, int d)
{
    using namespace std::chrono;
    const sys_days date = year{y} / month{static_cast<unsigned>(m)} / day{static_cast<unsigned>(d)};
    const sys_days epoch = year{1899} / December / day{30};
    return (date - epoch).count();
}

}  // namespace

double FromParts(int year, int month, int day, int hour, int minute, int second)
{
    const double days = static_cast<double>(DaysFromCivil(year, month, day));
    const double time = (hour * 3600.0 + minute * 60.0 + second) / 86400.0;
    // Before the epoch the whole part counts back while the fraction still counts forward.
    return days >= 0 ? days + time : days - time;
}

double Now()
{
    // One reading of the clock, so that the milliseconds belong to the second they are added to.
    const auto now = std::chrono::system_clock::now();
    const std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    return FromParts(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                     local.tm_sec) +
           static_cast<double>(ms) / kMsPerDay;
}

std::string DateTimeToStr(double value)
{
    if (!std::isfinite(value) || std::fabs(value) > 3.0e6) value = 0;
    // Milliseconds first, as the date-time encoding does, so that 23:59:59.9996 reads as the next day.
    std::int64_t days = static_cast<std::int64_t>(std::trunc(value));
    std::int64_t ms = std::llround(std::fabs(value - static_cast<double>(days)) * kMsPerDay);
    if (ms >= kMsPerDay) {
        ms -= kMsPerDay;
        days += value < 0 ? -1 : 1;
    }
    using namespace std::chrono;
    const year_month_day ymd{sys_days{year{1899} / December / day{30}} + std::chrono::days{days}};
    const std::int64_t seconds = ms / 1000;
    char buf[40];
    int n = std::snprintf(buf, sizeof buf, "%02u/%02u/%04d", static_cast<unsigned>(ymd.day()),
                          static_cast<unsigned>(ymd.month()), static_cast<int>(ymd.year()));
    if (seconds != 0)
        std::snprintf(buf + n, sizeof buf - n, " %02d:%02d:%02d", static_cast<int>(seconds / 3600),
                      static_cast<int>(seconds / 60 % 60), static_cast<int>(seconds % 60));
    return buf;
}

}  // namespace datetime
