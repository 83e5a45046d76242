
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/wt/win/tools/arc/build.cpp" "tools/arc/CMakeFiles/tsumugi-arc.dir/build.cpp.o" "gcc" "tools/arc/CMakeFiles/tsumugi-arc.dir/build.cpp.o.d"
  "/work/wt/win/tools/arc/build_lint.cpp" "tools/arc/CMakeFiles/tsumugi-arc.dir/build_lint.cpp.o" "gcc" "tools/arc/CMakeFiles/tsumugi-arc.dir/build_lint.cpp.o.d"
  "/work/wt/win/tools/arc/bundle.cpp" "tools/arc/CMakeFiles/tsumugi-arc.dir/bundle.cpp.o" "gcc" "tools/arc/CMakeFiles/tsumugi-arc.dir/bundle.cpp.o.d"
  "/work/wt/win/tools/arc/inspect.cpp" "tools/arc/CMakeFiles/tsumugi-arc.dir/inspect.cpp.o" "gcc" "tools/arc/CMakeFiles/tsumugi-arc.dir/inspect.cpp.o.d"
  "/work/wt/win/tools/arc/main.cpp" "tools/arc/CMakeFiles/tsumugi-arc.dir/main.cpp.o" "gcc" "tools/arc/CMakeFiles/tsumugi-arc.dir/main.cpp.o.d"
  "/work/wt/win/tools/arc/pack.cpp" "tools/arc/CMakeFiles/tsumugi-arc.dir/pack.cpp.o" "gcc" "tools/arc/CMakeFiles/tsumugi-arc.dir/pack.cpp.o.d"
  "/work/wt/win/tools/arc/sound_convert.cpp" "tools/arc/CMakeFiles/tsumugi-arc.dir/sound_convert.cpp.o" "gcc" "tools/arc/CMakeFiles/tsumugi-arc.dir/sound_convert.cpp.o.d"
  "/work/wt/win/tools/arc/tar_gz_writer.cpp" "tools/arc/CMakeFiles/tsumugi-arc.dir/tar_gz_writer.cpp.o" "gcc" "tools/arc/CMakeFiles/tsumugi-arc.dir/tar_gz_writer.cpp.o.d"
  "/work/wt/win/tools/arc/web_site.cpp" "tools/arc/CMakeFiles/tsumugi-arc.dir/web_site.cpp.o" "gcc" "tools/arc/CMakeFiles/tsumugi-arc.dir/web_site.cpp.o.d"
  "/work/wt/win/tools/arc/zip_writer.cpp" "tools/arc/CMakeFiles/tsumugi-arc.dir/zip_writer.cpp.o" "gcc" "tools/arc/CMakeFiles/tsumugi-arc.dir/zip_writer.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/wt/win/src/resources/CMakeFiles/tsumugi_resources.dir/DependInfo.cmake"
  "/work/wt/win/src/audio/CMakeFiles/tsumugi_audio.dir/DependInfo.cmake"
  "/work/wt/win/tools/lint/CMakeFiles/tsumugi_lint_core.dir/DependInfo.cmake"
  "/work/wt/win/tools/demo-assets/CMakeFiles/tsumugi_ogg_writer.dir/DependInfo.cmake"
  "/work/wt/win/src/script/CMakeFiles/tsumugi_script.dir/DependInfo.cmake"
  "/work/wt/win/src/message/CMakeFiles/tsumugi_message.dir/DependInfo.cmake"
  "/work/wt/win/src/effects/CMakeFiles/tsumugi_effects.dir/DependInfo.cmake"
  "/work/wt/win/src/state/CMakeFiles/tsumugi_state.dir/DependInfo.cmake"
  "/work/wt/win/src/graphics/CMakeFiles/tsumugi_graphics.dir/DependInfo.cmake"
  "/work/wt/win/src/app/CMakeFiles/tsumugi_app.dir/DependInfo.cmake"
  "/work/wt/win/src/res/CMakeFiles/tsumugi_res.dir/DependInfo.cmake"
  "/work/wt/win/src/platform/CMakeFiles/tsumugi_platform.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
