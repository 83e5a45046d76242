// LocalTime, the Windows form: the C library's localtime_s (its arguments the other way round).
#include "platform/local_time.h"

namespace platform {

std::tm LocalTime(std::time_t moment) {
  std::tm local{};
  localtime_s(&local, &moment);
  return local;
}

}  // namespace platform
