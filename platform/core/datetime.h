#pragma once

#include <string>

// The original's date-time: a double of days since 30 December 1899, the fraction being the time of day.
namespace datetime {

double Now();
double FromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
// "dd/MM/yyyy", then, unless the time in whole seconds is 00:00:00, a blank and "HH:mm:ss".
std::string DateTimeToStr(double value);

}  // namespace datetime
