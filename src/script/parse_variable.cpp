// The variable commands: Mov, Add, Sub, Mul, Div, Mod, Inc, Dec, Rnd (32-bit wrap-around) and SyncStart/SyncEnd.
#include <cstdint>

#include "platform/clock.h"
#include "app/crt_random.h"
#include "state/game_data.h"
#include "script/interpreter.h"
#include "script/parse_internal.h"

namespace script_parse {

namespace {

int32_t wrap(int64_t v) { return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(v))); }

int32_t divide(int32_t a, int32_t x) {
  if (x == 0) return 0;
  if (x == -1) return wrap(-static_cast<int64_t>(a));  // the smallest integer wraps to itself
  return a / x;
}

int32_t remainder(int32_t a, int32_t x) {
  if (x == 0 || x == -1) return 0;
  return a % x;
}

// min + (r mod (max − min)), the remainder taking the sign of r; an empty range gives min.
int32_t randomIn(int32_t min, int32_t max) {
  int32_t r = crtRand();
  if (max <= min) return min;
  int32_t span = wrap(static_cast<int64_t>(max) - min);  // may wrap negative for huge ranges
  return wrap(static_cast<int64_t>(min) + r % span);
}

}  // namespace

ParseClass ParseVariableCommand(CGameData& data, Command id) {
  const char* name = data.command.Arg(0);
  if (id == Command::SyncStart) {
    data.saveImage.syncStart = timeGetTime();
    return kParseDone;
  }
  int32_t a = ArgValue(data, 0);
  int32_t x = ArgValue(data, 1);
  int32_t value = 0;
  switch (id) {
    case Command::Mov: value = x; break;
    case Command::Add: value = wrap(static_cast<int64_t>(a) + x); break;
    case Command::Sub: value = wrap(static_cast<int64_t>(a) - x); break;
    case Command::Mul: value = wrap(static_cast<int64_t>(a) * x); break;
    case Command::Div: value = divide(a, x); break;
    case Command::Mod: value = remainder(a, x); break;
    case Command::Inc: value = wrap(static_cast<int64_t>(a) + 1); break;
    case Command::Dec: value = wrap(static_cast<int64_t>(a) - 1); break;
    case Command::Rnd: value = randomIn(x, ArgValue(data, 2)); break;
    case Command::SyncEnd: value = static_cast<int32_t>(timeGetTime() - data.saveImage.syncStart); break;
    default: return kParseUnknown;
  }
  data.variables.SetVariable(name, value);
  return kParseDone;
}

}  // namespace script_parse
