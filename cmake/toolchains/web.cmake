# The web form's toolchain: Debian's Emscripten, with the target name the build reads
# (TSUMUGI_TARGET, see cmake/third_party.cmake and cmake/web.cmake).
set(TSUMUGI_TARGET web)
# Debian's Emscripten finds its JavaScript tools (acorn for the optimiser of -O1 and above) only
# among Debian's node modules; the machine's node may be another build that does not look there.
# Its tools are Python scripts started through "python3" of the PATH unless EMSDK_PYTHON names
# one: Debian's, so that another Python first on the PATH (a version manager's shim) plays no part.
set(TSUMUGI_TARGET_ENV NODE_PATH=/usr/share/nodejs EMSDK_PYTHON=/usr/bin/python3)
set(ENV{NODE_PATH} /usr/share/nodejs)
set(ENV{EMSDK_PYTHON} /usr/bin/python3)
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)
