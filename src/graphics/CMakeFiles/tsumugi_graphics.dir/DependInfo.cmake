
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/wt/win/src/graphics/alpha_plane.cpp" "src/graphics/CMakeFiles/tsumugi_graphics.dir/alpha_plane.cpp.o" "gcc" "src/graphics/CMakeFiles/tsumugi_graphics.dir/alpha_plane.cpp.o.d"
  "/work/wt/win/src/graphics/blend_rows_avx2.cpp" "src/graphics/CMakeFiles/tsumugi_graphics.dir/blend_rows_avx2.cpp.o" "gcc" "src/graphics/CMakeFiles/tsumugi_graphics.dir/blend_rows_avx2.cpp.o.d"
  "/work/wt/win/src/graphics/blend_rows_scalar.cpp" "src/graphics/CMakeFiles/tsumugi_graphics.dir/blend_rows_scalar.cpp.o" "gcc" "src/graphics/CMakeFiles/tsumugi_graphics.dir/blend_rows_scalar.cpp.o.d"
  "/work/wt/win/src/graphics/blend_rows_sse2.cpp" "src/graphics/CMakeFiles/tsumugi_graphics.dir/blend_rows_sse2.cpp.o" "gcc" "src/graphics/CMakeFiles/tsumugi_graphics.dir/blend_rows_sse2.cpp.o.d"
  "/work/wt/win/src/graphics/blend_tables.cpp" "src/graphics/CMakeFiles/tsumugi_graphics.dir/blend_tables.cpp.o" "gcc" "src/graphics/CMakeFiles/tsumugi_graphics.dir/blend_tables.cpp.o.d"
  "/work/wt/win/src/graphics/clear_bytes.cpp" "src/graphics/CMakeFiles/tsumugi_graphics.dir/clear_bytes.cpp.o" "gcc" "src/graphics/CMakeFiles/tsumugi_graphics.dir/clear_bytes.cpp.o.d"
  "/work/wt/win/src/graphics/clip.cpp" "src/graphics/CMakeFiles/tsumugi_graphics.dir/clip.cpp.o" "gcc" "src/graphics/CMakeFiles/tsumugi_graphics.dir/clip.cpp.o.d"
  "/work/wt/win/src/graphics/colour_effects_add.cpp" "src/graphics/CMakeFiles/tsumugi_graphics.dir/colour_effects_add.cpp.o" "gcc" "src/graphics/CMakeFiles/tsumugi_graphics.dir/colour_effects_add.cpp.o.d"
  "/work/wt/win/src/graphics/colour_effects_tint.cpp" "src/graphics/CMakeFiles/tsumugi_graphics.dir/colour_effects_tint.cpp.o" "gcc" "src/graphics/CMakeFiles/tsumugi_graphics.dir/colour_effects_tint.cpp.o.d"
  "/work/wt/win/src/graphics/compose.cpp" "src/graphics/CMakeFiles/tsumugi_graphics.dir/compose.cpp.o" "gcc" "src/graphics/CMakeFiles/tsumugi_graphics.dir/compose.cpp.o.d"
  "/work/wt/win/src/graphics/cpu_features.cpp" "src/graphics/CMakeFiles/tsumugi_graphics.dir/cpu_features.cpp.o" "gcc" "src/graphics/CMakeFiles/tsumugi_graphics.dir/cpu_features.cpp.o.d"
  "/work/wt/win/src/graphics/dib.cpp" "src/graphics/CMakeFiles/tsumugi_graphics.dir/dib.cpp.o" "gcc" "src/graphics/CMakeFiles/tsumugi_graphics.dir/dib.cpp.o.d"
  "/work/wt/win/src/graphics/direct_draw_manager.cpp" "src/graphics/CMakeFiles/tsumugi_graphics.dir/direct_draw_manager.cpp.o" "gcc" "src/graphics/CMakeFiles/tsumugi_graphics.dir/direct_draw_manager.cpp.o.d"
  "/work/wt/win/src/graphics/display_mode.cpp" "src/graphics/CMakeFiles/tsumugi_graphics.dir/display_mode.cpp.o" "gcc" "src/graphics/CMakeFiles/tsumugi_graphics.dir/display_mode.cpp.o.d"
  "/work/wt/win/src/graphics/draw.cpp" "src/graphics/CMakeFiles/tsumugi_graphics.dir/draw.cpp.o" "gcc" "src/graphics/CMakeFiles/tsumugi_graphics.dir/draw.cpp.o.d"
  "/work/wt/win/src/graphics/draw_line.cpp" "src/graphics/CMakeFiles/tsumugi_graphics.dir/draw_line.cpp.o" "gcc" "src/graphics/CMakeFiles/tsumugi_graphics.dir/draw_line.cpp.o.d"
  "/work/wt/win/src/graphics/frame_timer.cpp" "src/graphics/CMakeFiles/tsumugi_graphics.dir/frame_timer.cpp.o" "gcc" "src/graphics/CMakeFiles/tsumugi_graphics.dir/frame_timer.cpp.o.d"
  "/work/wt/win/src/graphics/layer_edit.cpp" "src/graphics/CMakeFiles/tsumugi_graphics.dir/layer_edit.cpp.o" "gcc" "src/graphics/CMakeFiles/tsumugi_graphics.dir/layer_edit.cpp.o.d"
  "/work/wt/win/src/graphics/noise.cpp" "src/graphics/CMakeFiles/tsumugi_graphics.dir/noise.cpp.o" "gcc" "src/graphics/CMakeFiles/tsumugi_graphics.dir/noise.cpp.o.d"
  "/work/wt/win/src/graphics/picture_table.cpp" "src/graphics/CMakeFiles/tsumugi_graphics.dir/picture_table.cpp.o" "gcc" "src/graphics/CMakeFiles/tsumugi_graphics.dir/picture_table.cpp.o.d"
  "/work/wt/win/src/graphics/pixel_buffer.cpp" "src/graphics/CMakeFiles/tsumugi_graphics.dir/pixel_buffer.cpp.o" "gcc" "src/graphics/CMakeFiles/tsumugi_graphics.dir/pixel_buffer.cpp.o.d"
  "/work/wt/win/src/graphics/pixel_format.cpp" "src/graphics/CMakeFiles/tsumugi_graphics.dir/pixel_format.cpp.o" "gcc" "src/graphics/CMakeFiles/tsumugi_graphics.dir/pixel_format.cpp.o.d"
  "/work/wt/win/src/graphics/rotate.cpp" "src/graphics/CMakeFiles/tsumugi_graphics.dir/rotate.cpp.o" "gcc" "src/graphics/CMakeFiles/tsumugi_graphics.dir/rotate.cpp.o.d"
  "/work/wt/win/src/graphics/rotate_tables.cpp" "src/graphics/CMakeFiles/tsumugi_graphics.dir/rotate_tables.cpp.o" "gcc" "src/graphics/CMakeFiles/tsumugi_graphics.dir/rotate_tables.cpp.o.d"
  "/work/wt/win/src/graphics/rotate_zoom.cpp" "src/graphics/CMakeFiles/tsumugi_graphics.dir/rotate_zoom.cpp.o" "gcc" "src/graphics/CMakeFiles/tsumugi_graphics.dir/rotate_zoom.cpp.o.d"
  "/work/wt/win/src/graphics/screenshot.cpp" "src/graphics/CMakeFiles/tsumugi_graphics.dir/screenshot.cpp.o" "gcc" "src/graphics/CMakeFiles/tsumugi_graphics.dir/screenshot.cpp.o.d"
  "/work/wt/win/src/graphics/surface.cpp" "src/graphics/CMakeFiles/tsumugi_graphics.dir/surface.cpp.o" "gcc" "src/graphics/CMakeFiles/tsumugi_graphics.dir/surface.cpp.o.d"
  "/work/wt/win/src/graphics/surface_alpha_blt.cpp" "src/graphics/CMakeFiles/tsumugi_graphics.dir/surface_alpha_blt.cpp.o" "gcc" "src/graphics/CMakeFiles/tsumugi_graphics.dir/surface_alpha_blt.cpp.o.d"
  "/work/wt/win/src/graphics/surface_blt.cpp" "src/graphics/CMakeFiles/tsumugi_graphics.dir/surface_blt.cpp.o" "gcc" "src/graphics/CMakeFiles/tsumugi_graphics.dir/surface_blt.cpp.o.d"
  "/work/wt/win/src/graphics/surface_stretch_blt.cpp" "src/graphics/CMakeFiles/tsumugi_graphics.dir/surface_stretch_blt.cpp.o" "gcc" "src/graphics/CMakeFiles/tsumugi_graphics.dir/surface_stretch_blt.cpp.o.d"
  "/work/wt/win/src/graphics/surface_transition_blend.cpp" "src/graphics/CMakeFiles/tsumugi_graphics.dir/surface_transition_blend.cpp.o" "gcc" "src/graphics/CMakeFiles/tsumugi_graphics.dir/surface_transition_blend.cpp.o.d"
  "/work/wt/win/src/graphics/text_renderer.cpp" "src/graphics/CMakeFiles/tsumugi_graphics.dir/text_renderer.cpp.o" "gcc" "src/graphics/CMakeFiles/tsumugi_graphics.dir/text_renderer.cpp.o.d"
  "/work/wt/win/src/graphics/text_renderer_writers.cpp" "src/graphics/CMakeFiles/tsumugi_graphics.dir/text_renderer_writers.cpp.o" "gcc" "src/graphics/CMakeFiles/tsumugi_graphics.dir/text_renderer_writers.cpp.o.d"
  "/work/wt/win/src/graphics/zoom_alpha_blt.cpp" "src/graphics/CMakeFiles/tsumugi_graphics.dir/zoom_alpha_blt.cpp.o" "gcc" "src/graphics/CMakeFiles/tsumugi_graphics.dir/zoom_alpha_blt.cpp.o.d"
  "/work/wt/win/src/graphics/zoom_alpha_blt16_avx2.cpp" "src/graphics/CMakeFiles/tsumugi_graphics.dir/zoom_alpha_blt16_avx2.cpp.o" "gcc" "src/graphics/CMakeFiles/tsumugi_graphics.dir/zoom_alpha_blt16_avx2.cpp.o.d"
  "/work/wt/win/src/graphics/zoom_alpha_blt16_sse2.cpp" "src/graphics/CMakeFiles/tsumugi_graphics.dir/zoom_alpha_blt16_sse2.cpp.o" "gcc" "src/graphics/CMakeFiles/tsumugi_graphics.dir/zoom_alpha_blt16_sse2.cpp.o.d"
  "/work/wt/win/src/graphics/zoom_alpha_blt_avx2.cpp" "src/graphics/CMakeFiles/tsumugi_graphics.dir/zoom_alpha_blt_avx2.cpp.o" "gcc" "src/graphics/CMakeFiles/tsumugi_graphics.dir/zoom_alpha_blt_avx2.cpp.o.d"
  "/work/wt/win/src/graphics/zoom_alpha_blt_sse2.cpp" "src/graphics/CMakeFiles/tsumugi_graphics.dir/zoom_alpha_blt_sse2.cpp.o" "gcc" "src/graphics/CMakeFiles/tsumugi_graphics.dir/zoom_alpha_blt_sse2.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/wt/win/src/resources/CMakeFiles/tsumugi_resources.dir/DependInfo.cmake"
  "/work/wt/win/src/app/CMakeFiles/tsumugi_app.dir/DependInfo.cmake"
  "/work/wt/win/src/res/CMakeFiles/tsumugi_res.dir/DependInfo.cmake"
  "/work/wt/win/src/platform/CMakeFiles/tsumugi_platform.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
