file(REMOVE_RECURSE
  "../../demo/Bgm.arc"
  "../../demo/Movie/ending.mpg"
  "../../demo/Pict.arc"
  "../../demo/Script.arc"
  "../../demo/Se.arc"
  "../../demo/Voice0.arc"
  "../../demo/Voice1.arc"
  "../../demo/tsumugi.ini"
  "CMakeFiles/demo"
  "assets/stamp"
  "text/stamp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/demo.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
