file(REMOVE_RECURSE
  "CMakeFiles/web"
  "CMakeFiles/web-complete"
  "web-stamp/web-build"
  "web-stamp/web-configure"
  "web-stamp/web-download"
  "web-stamp/web-install"
  "web-stamp/web-mkdir"
  "web-stamp/web-patch"
  "web-stamp/web-update"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/web.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
