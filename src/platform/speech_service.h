// Internal to the platform layer: the system's speech service behind the speech calls.
#pragma once
#include <string>

namespace platform {

// What the service is called in the message that it cannot be reached.
const char* SpeechServiceName();
// Connects; false when the service is not there.
bool OpenSpeechService();
// Says the text (UTF-8) after ending what was being said; false when it refuses.
bool ServiceSay(const std::string& utf8);
void ServiceStop();

}  // namespace platform
