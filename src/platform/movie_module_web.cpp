// The movie decoder in the browser: the FFmpeg decoders the movies need are linked into the
// engine itself (a page loads no modules).
#include "platform/movie_backend.h"

namespace platform {

const MovieModule* MovieModuleInstance() { return tsumugi_movie_module(); }

}  // namespace platform
