file(REMOVE_RECURSE
  "CMakeFiles/tsumugi_man_pages"
  "man/tsumugi-arc.1"
  "man/tsumugi-lint.1"
  "man/tsumugi-new.1"
  "man/tsumugi.6"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/tsumugi_man_pages.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
