
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/wt/win/tests/graphics/blend_formula_test.cpp" "tests/CMakeFiles/test_graphics.dir/graphics/blend_formula_test.cpp.o" "gcc" "tests/CMakeFiles/test_graphics.dir/graphics/blend_formula_test.cpp.o.d"
  "/work/wt/win/tests/CMakeFiles/tsumugi_test_support.dir/cmake_pch.hxx" "tests/CMakeFiles/test_graphics.dir/graphics/blend_formula_test.cpp.o" "gcc" "tests/CMakeFiles/test_graphics.dir/graphics/blend_formula_test.cpp.o.d"
  "/work/wt/win/tests/graphics/blend_kernels_test.cpp" "tests/CMakeFiles/test_graphics.dir/graphics/blend_kernels_test.cpp.o" "gcc" "tests/CMakeFiles/test_graphics.dir/graphics/blend_kernels_test.cpp.o.d"
  "/work/wt/win/tests/CMakeFiles/tsumugi_test_support.dir/cmake_pch.hxx" "tests/CMakeFiles/test_graphics.dir/graphics/blend_kernels_test.cpp.o" "gcc" "tests/CMakeFiles/test_graphics.dir/graphics/blend_kernels_test.cpp.o.d"
  "/work/wt/win/tests/graphics/bmp_reader_test.cpp" "tests/CMakeFiles/test_graphics.dir/graphics/bmp_reader_test.cpp.o" "gcc" "tests/CMakeFiles/test_graphics.dir/graphics/bmp_reader_test.cpp.o.d"
  "/work/wt/win/tests/CMakeFiles/tsumugi_test_support.dir/cmake_pch.hxx" "tests/CMakeFiles/test_graphics.dir/graphics/bmp_reader_test.cpp.o" "gcc" "tests/CMakeFiles/test_graphics.dir/graphics/bmp_reader_test.cpp.o.d"
  "/work/wt/win/tests/graphics/clear_bytes_test.cpp" "tests/CMakeFiles/test_graphics.dir/graphics/clear_bytes_test.cpp.o" "gcc" "tests/CMakeFiles/test_graphics.dir/graphics/clear_bytes_test.cpp.o.d"
  "/work/wt/win/tests/CMakeFiles/tsumugi_test_support.dir/cmake_pch.hxx" "tests/CMakeFiles/test_graphics.dir/graphics/clear_bytes_test.cpp.o" "gcc" "tests/CMakeFiles/test_graphics.dir/graphics/clear_bytes_test.cpp.o.d"
  "/work/wt/win/tests/graphics/colour_effects_test.cpp" "tests/CMakeFiles/test_graphics.dir/graphics/colour_effects_test.cpp.o" "gcc" "tests/CMakeFiles/test_graphics.dir/graphics/colour_effects_test.cpp.o.d"
  "/work/wt/win/tests/CMakeFiles/tsumugi_test_support.dir/cmake_pch.hxx" "tests/CMakeFiles/test_graphics.dir/graphics/colour_effects_test.cpp.o" "gcc" "tests/CMakeFiles/test_graphics.dir/graphics/colour_effects_test.cpp.o.d"
  "/work/wt/win/tests/graphics/compose_test.cpp" "tests/CMakeFiles/test_graphics.dir/graphics/compose_test.cpp.o" "gcc" "tests/CMakeFiles/test_graphics.dir/graphics/compose_test.cpp.o.d"
  "/work/wt/win/tests/CMakeFiles/tsumugi_test_support.dir/cmake_pch.hxx" "tests/CMakeFiles/test_graphics.dir/graphics/compose_test.cpp.o" "gcc" "tests/CMakeFiles/test_graphics.dir/graphics/compose_test.cpp.o.d"
  "/work/wt/win/tests/graphics/display_sdl_test.cpp" "tests/CMakeFiles/test_graphics.dir/graphics/display_sdl_test.cpp.o" "gcc" "tests/CMakeFiles/test_graphics.dir/graphics/display_sdl_test.cpp.o.d"
  "/work/wt/win/tests/CMakeFiles/tsumugi_test_support.dir/cmake_pch.hxx" "tests/CMakeFiles/test_graphics.dir/graphics/display_sdl_test.cpp.o" "gcc" "tests/CMakeFiles/test_graphics.dir/graphics/display_sdl_test.cpp.o.d"
  "/work/wt/win/tests/graphics/draw_line_test.cpp" "tests/CMakeFiles/test_graphics.dir/graphics/draw_line_test.cpp.o" "gcc" "tests/CMakeFiles/test_graphics.dir/graphics/draw_line_test.cpp.o.d"
  "/work/wt/win/tests/CMakeFiles/tsumugi_test_support.dir/cmake_pch.hxx" "tests/CMakeFiles/test_graphics.dir/graphics/draw_line_test.cpp.o" "gcc" "tests/CMakeFiles/test_graphics.dir/graphics/draw_line_test.cpp.o.d"
  "/work/wt/win/tests/graphics/draw_test.cpp" "tests/CMakeFiles/test_graphics.dir/graphics/draw_test.cpp.o" "gcc" "tests/CMakeFiles/test_graphics.dir/graphics/draw_test.cpp.o.d"
  "/work/wt/win/tests/CMakeFiles/tsumugi_test_support.dir/cmake_pch.hxx" "tests/CMakeFiles/test_graphics.dir/graphics/draw_test.cpp.o" "gcc" "tests/CMakeFiles/test_graphics.dir/graphics/draw_test.cpp.o.d"
  "/work/wt/win/tests/graphics/frame_timer_test.cpp" "tests/CMakeFiles/test_graphics.dir/graphics/frame_timer_test.cpp.o" "gcc" "tests/CMakeFiles/test_graphics.dir/graphics/frame_timer_test.cpp.o.d"
  "/work/wt/win/tests/CMakeFiles/tsumugi_test_support.dir/cmake_pch.hxx" "tests/CMakeFiles/test_graphics.dir/graphics/frame_timer_test.cpp.o" "gcc" "tests/CMakeFiles/test_graphics.dir/graphics/frame_timer_test.cpp.o.d"
  "/work/wt/win/tests/graphics/noise_test.cpp" "tests/CMakeFiles/test_graphics.dir/graphics/noise_test.cpp.o" "gcc" "tests/CMakeFiles/test_graphics.dir/graphics/noise_test.cpp.o.d"
  "/work/wt/win/tests/CMakeFiles/tsumugi_test_support.dir/cmake_pch.hxx" "tests/CMakeFiles/test_graphics.dir/graphics/noise_test.cpp.o" "gcc" "tests/CMakeFiles/test_graphics.dir/graphics/noise_test.cpp.o.d"
  "/work/wt/win/tests/graphics/picture_table_test.cpp" "tests/CMakeFiles/test_graphics.dir/graphics/picture_table_test.cpp.o" "gcc" "tests/CMakeFiles/test_graphics.dir/graphics/picture_table_test.cpp.o.d"
  "/work/wt/win/tests/CMakeFiles/tsumugi_test_support.dir/cmake_pch.hxx" "tests/CMakeFiles/test_graphics.dir/graphics/picture_table_test.cpp.o" "gcc" "tests/CMakeFiles/test_graphics.dir/graphics/picture_table_test.cpp.o.d"
  "/work/wt/win/tests/graphics/rotate_test.cpp" "tests/CMakeFiles/test_graphics.dir/graphics/rotate_test.cpp.o" "gcc" "tests/CMakeFiles/test_graphics.dir/graphics/rotate_test.cpp.o.d"
  "/work/wt/win/tests/CMakeFiles/tsumugi_test_support.dir/cmake_pch.hxx" "tests/CMakeFiles/test_graphics.dir/graphics/rotate_test.cpp.o" "gcc" "tests/CMakeFiles/test_graphics.dir/graphics/rotate_test.cpp.o.d"
  "/work/wt/win/tests/graphics/surface_test.cpp" "tests/CMakeFiles/test_graphics.dir/graphics/surface_test.cpp.o" "gcc" "tests/CMakeFiles/test_graphics.dir/graphics/surface_test.cpp.o.d"
  "/work/wt/win/tests/CMakeFiles/tsumugi_test_support.dir/cmake_pch.hxx" "tests/CMakeFiles/test_graphics.dir/graphics/surface_test.cpp.o" "gcc" "tests/CMakeFiles/test_graphics.dir/graphics/surface_test.cpp.o.d"
  "/work/wt/win/tests/graphics/text_renderer_test.cpp" "tests/CMakeFiles/test_graphics.dir/graphics/text_renderer_test.cpp.o" "gcc" "tests/CMakeFiles/test_graphics.dir/graphics/text_renderer_test.cpp.o.d"
  "/work/wt/win/tests/CMakeFiles/tsumugi_test_support.dir/cmake_pch.hxx" "tests/CMakeFiles/test_graphics.dir/graphics/text_renderer_test.cpp.o" "gcc" "tests/CMakeFiles/test_graphics.dir/graphics/text_renderer_test.cpp.o.d"
  "/work/wt/win/tests/graphics/zoom_alpha_blt_test.cpp" "tests/CMakeFiles/test_graphics.dir/graphics/zoom_alpha_blt_test.cpp.o" "gcc" "tests/CMakeFiles/test_graphics.dir/graphics/zoom_alpha_blt_test.cpp.o.d"
  "/work/wt/win/tests/CMakeFiles/tsumugi_test_support.dir/cmake_pch.hxx" "tests/CMakeFiles/test_graphics.dir/graphics/zoom_alpha_blt_test.cpp.o" "gcc" "tests/CMakeFiles/test_graphics.dir/graphics/zoom_alpha_blt_test.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/wt/win/src/graphics/CMakeFiles/tsumugi_graphics.dir/DependInfo.cmake"
  "/work/wt/win/src/resources/CMakeFiles/tsumugi_resources.dir/DependInfo.cmake"
  "/work/wt/win/src/app/CMakeFiles/tsumugi_app.dir/DependInfo.cmake"
  "/work/wt/win/src/res/CMakeFiles/tsumugi_res.dir/DependInfo.cmake"
  "/work/wt/win/src/platform/CMakeFiles/tsumugi_platform.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
