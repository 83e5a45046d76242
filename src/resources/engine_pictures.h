// The pictures the engine draws by itself (logos, title, message window, backlog, extra screens):
// a game's Pict.arc must hold them, whatever its scripts show.
#pragma once
#include <string>
#include <vector>

class CArchive;

// Their names (CP932), in the order the player meets them.
const std::vector<std::string>& EnginePictureNames();
// Those the archive lacks (all of them when it is not open).
std::vector<std::string> MissingEnginePictures(const CArchive& pict);
// The message that names them (CP932): one line in Japanese, one in English.
std::string MissingEnginePicturesMessage(const std::vector<std::string>& missing);
