// The local time of a moment, thread-safely (the C library's forms differ between systems).
#pragma once
#include <ctime>

namespace platform {

std::tm LocalTime(std::time_t moment);

}  // namespace platform
