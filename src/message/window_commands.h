// The engine side of the message-window commands (the parser has already changed the records).
#pragma once
#include <cstdint>

#include "message/message_context.h"

// Performs the executor side of a window command of the last parsed CommandRecord:
// WinFrame, WinClear, WinPos, WinSetPry, WinMode, MesPos, WinImage and TW. Returns 1 when the
// name was one of them, 0 otherwise. TW sets *timedWait (milliseconds) unless skipping or its
// argument is empty.
int32_t ExecuteWindowCommand(MessageWindowContext& ctx, const char* name, bool skipping, int32_t* timedWait);

// The speaker-name picture and the current window's text picture after WinClear.
void ExecuteWinClear(MessageWindowContext& ctx);
