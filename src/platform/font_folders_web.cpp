// The font folder of the page: the IPA fonts bundled into the in-memory file system (docs/web.md).
#include "platform/font_folders.h"

namespace platform {

std::vector<std::string> FontFolders() { return {"/fonts"}; }

}  // namespace platform
