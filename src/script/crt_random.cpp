// The process-wide generator instance.
#include "script/crt_random.h"

CrtRandom& crtRandom() {
  static CrtRandom generator;
  return generator;
}
