// The process-wide generator instance.
#include "app/crt_random.h"

CrtRandom& crtRandom() {
  static CrtRandom generator;
  return generator;
}
