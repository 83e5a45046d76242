// The steps of a page wait that the game scene runs: preparing, typing out and finishing a page.
#pragma once
#include <cstdint>

#include "message/message_context.h"

// At a page wait (KW, TW, a text choice): the typing picture follows the window's text picture,
// the whole page is drawn into it (read colour when `readColour`) and the name plate straight
// into the text picture. False when the window has no text picture (nothing to type).
bool PreparePage(MessageWindowContext& ctx, int32_t window, bool readColour);

// Enters the page's cells from the typing start index at the text speed of the settings; true
// when the page is complete at once (text speed 0, or nothing new).
bool StartPageTyping(MessageWindowContext& ctx, int32_t window, uint32_t now);

// The page is complete: the whole text and the plate into the text picture; the cells typed so
// far are not typed again at the next page wait.
void FinishPage(MessageWindowContext& ctx, int32_t window, bool readColour);
