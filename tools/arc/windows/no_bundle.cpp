// tsumugi-arc bundle on Windows: bundles are made on Linux, where the engines they carry are built.
#include "arc_tool.h"

int RunBundle(const ArcOptions&) {
  Complain("bundle: bundles are made with the Linux tsumugi-arc, beside the engines it packs (see the README)");
  return kExitFailed;
}
