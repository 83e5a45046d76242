# cmake -DSOURCE=game/demo -DOUT=DIR -P stage_text.cmake: copies script/*.txt and csv/*.csv into
# one folder with CR LF line ends (the scripts' statements end at CR; tables accept both).
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
file(GLOB texts ${SOURCE}/script/*.txt ${SOURCE}/csv/*.csv)
foreach(path ${texts})
  get_filename_component(name ${path} NAME)
  file(READ ${path} content)
  string(REPLACE "\r\n" "\n" content "${content}")
  string(REPLACE "\n" "\r\n" content "${content}")
  file(WRITE ${OUT}/${name} "${content}")
endforeach()
file(TOUCH ${OUT}/stamp)
