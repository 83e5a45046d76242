# Fails when the tree explains itself by another product: Tsumugi's comments, documents and
# settings say what our engine does in its own terms, never what some "original" does.
# Run as: cmake -DSOURCE_DIR=... -P check_wording.cmake (a CTest test does so).
file(GLOB_RECURSE files
  ${SOURCE_DIR}/src/* ${SOURCE_DIR}/tools/* ${SOURCE_DIR}/tests/* ${SOURCE_DIR}/fuzz/*.cpp
  ${SOURCE_DIR}/fuzz/*.h ${SOURCE_DIR}/fuzz/*.sh ${SOURCE_DIR}/bench/* ${SOURCE_DIR}/docs/*
  ${SOURCE_DIR}/scripts/* ${SOURCE_DIR}/cmake/* ${SOURCE_DIR}/game/demo/*.cmake ${SOURCE_DIR}/game/demo/CMakeLists.txt)
list(APPEND files ${SOURCE_DIR}/README.md ${SOURCE_DIR}/CMakeLists.txt ${SOURCE_DIR}/.clang-tidy
  ${SOURCE_DIR}/.clang-format ${SOURCE_DIR}/run ${SOURCE_DIR}/test)
# The two phrases in any letter case, spelt so that this file passes itself ("the originals",
# files left where they were, are another matter).
set(pattern "[Tt][Hh][Ee] [Oo][Rr][Ii][Gg][Ii][Nn][Aa][Ll]([^Ss]|$)|[Oo][Rr][Ii][Gg][Ii][Nn][Aa][Ll]'[Ss]")
set(faults "")
foreach(file ${files})
  if(NOT EXISTS ${file} OR IS_DIRECTORY ${file})
    continue()
  endif()
  file(STRINGS ${file} hits REGEX "${pattern}")
  foreach(line ${hits})
    file(RELATIVE_PATH name ${SOURCE_DIR} ${file})
    string(STRIP "${line}" line)
    list(APPEND faults "${name}: ${line}")
  endforeach()
endforeach()
if(faults)
  list(JOIN faults "\n" text)
  message(FATAL_ERROR "Say what Tsumugi does in its own terms:\n${text}")
endif()
