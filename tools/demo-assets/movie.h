// The demo's movie: a few seconds painted frame by frame and encoded as MPEG-1 video with MPEG
// audio layer II in an MPEG program stream ("ending.mpg"), the form movie players read widely.
#pragma once
#include <string>

namespace demo {

bool writeEndingMovie(const std::string& path);

}  // namespace demo
