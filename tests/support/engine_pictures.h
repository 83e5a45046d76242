// Test support: a small stand-in for each picture the engine draws itself, for test games that
// open at the title in a real window (without them the start names what is missing in a box,
// which would wait for a click).
#pragma once
#include "platform/text_codec.h"
#include "resources/engine_pictures.h"
#include "support/test_game.h"

namespace testsupport {

inline void AddEnginePictures(TestGame& game, Colour colour = {0, 0, 0}) {
  for (const std::string& name : EnginePictureNames()) game.AddSolidPicture(platform::cp932ToUtf8(name), 8, 8, colour);
}

}  // namespace testsupport
