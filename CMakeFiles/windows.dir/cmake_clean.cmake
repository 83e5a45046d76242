file(REMOVE_RECURSE
  "CMakeFiles/windows"
  "CMakeFiles/windows-complete"
  "windows-stamp/windows-build"
  "windows-stamp/windows-configure"
  "windows-stamp/windows-download"
  "windows-stamp/windows-install"
  "windows-stamp/windows-mkdir"
  "windows-stamp/windows-patch"
  "windows-stamp/windows-update"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/windows.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
