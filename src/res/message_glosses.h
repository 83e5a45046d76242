// Short English glosses of the engine's message-box texts, written to standard error on the
// line after each box so that a player who reads no Japanese knows what happened.
#pragma once
#include <string>

namespace res {

// The gloss of a message box (text and caption in UTF-8), without parentheses: the first table
// entry whose Japanese text the box contains, else a general line by the caption.
std::string MessageGloss(const std::string& textUtf8, const std::string& captionUtf8);

}  // namespace res
