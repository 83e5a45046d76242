# cmake -DARC=tsumugi-arc -DOUT=X.arc -DFOLDER=DIR [-DOPTIONS=--compress] -P pack.cmake: packs
# every file of DIR except the build stamp, names and texts converted from UTF-8 to CP932.
file(GLOB members LIST_DIRECTORIES false ${FOLDER}/*)
list(FILTER members EXCLUDE REGEX "/stamp$")
list(SORT members)
set(options --from-utf8)
if(OPTIONS)
  list(APPEND options ${OPTIONS})
endif()
execute_process(COMMAND ${ARC} pack ${options} ${OUT} ${members} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  file(REMOVE ${OUT})
  message(FATAL_ERROR "tsumugi-arc could not pack ${OUT}")
endif()
