// The speech service on Windows: the system's voice through SAPI (ISpVoice), asynchronous, each
// text ending the one before.
#include <windows.h>

#include <initguid.h>  // the voice class and interface identifiers are defined here
#include <sapi.h>

#include <string>

#include "platform/speech_service.h"

namespace platform {
namespace {

ISpVoice*& voice() {
  static ISpVoice* v = nullptr;
  return v;
}

}  // namespace

const char* SpeechServiceName() { return "the system's voice (SAPI)"; }

bool OpenSpeechService() {
  const HRESULT init = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  if (FAILED(init) && init != RPC_E_CHANGED_MODE) return false;
  ISpVoice* v = nullptr;
  if (FAILED(CoCreateInstance(CLSID_SpVoice, nullptr, CLSCTX_ALL, IID_ISpVoice, reinterpret_cast<void**>(&v)))) return false;
  voice() = v;
  return true;
}

bool ServiceSay(const std::string& utf8) {
  const int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
  std::wstring text(static_cast<size_t>(n), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), text.data(), n);
  // SPF_IS_NOT_XML: the text is said as it stands, never read as markup.
  return SUCCEEDED(voice()->Speak(text.c_str(), SPF_ASYNC | SPF_PURGEBEFORESPEAK | SPF_IS_NOT_XML, nullptr));
}

void ServiceStop() { voice()->Speak(nullptr, SPF_PURGEBEFORESPEAK, nullptr); }

}  // namespace platform
