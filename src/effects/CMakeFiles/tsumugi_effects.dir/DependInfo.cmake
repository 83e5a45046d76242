
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/wt/win/src/effects/effect_blur.cpp" "src/effects/CMakeFiles/tsumugi_effects.dir/effect_blur.cpp.o" "gcc" "src/effects/CMakeFiles/tsumugi_effects.dir/effect_blur.cpp.o.d"
  "/work/wt/win/src/effects/effect_blur2.cpp" "src/effects/CMakeFiles/tsumugi_effects.dir/effect_blur2.cpp.o" "gcc" "src/effects/CMakeFiles/tsumugi_effects.dir/effect_blur2.cpp.o.d"
  "/work/wt/win/src/effects/effect_rotate.cpp" "src/effects/CMakeFiles/tsumugi_effects.dir/effect_rotate.cpp.o" "gcc" "src/effects/CMakeFiles/tsumugi_effects.dir/effect_rotate.cpp.o.d"
  "/work/wt/win/src/effects/effect_shake.cpp" "src/effects/CMakeFiles/tsumugi_effects.dir/effect_shake.cpp.o" "gcc" "src/effects/CMakeFiles/tsumugi_effects.dir/effect_shake.cpp.o.d"
  "/work/wt/win/src/effects/leaf_effect.cpp" "src/effects/CMakeFiles/tsumugi_effects.dir/leaf_effect.cpp.o" "gcc" "src/effects/CMakeFiles/tsumugi_effects.dir/leaf_effect.cpp.o.d"
  "/work/wt/win/src/effects/rain_effect.cpp" "src/effects/CMakeFiles/tsumugi_effects.dir/rain_effect.cpp.o" "gcc" "src/effects/CMakeFiles/tsumugi_effects.dir/rain_effect.cpp.o.d"
  "/work/wt/win/src/effects/snow_effect.cpp" "src/effects/CMakeFiles/tsumugi_effects.dir/snow_effect.cpp.o" "gcc" "src/effects/CMakeFiles/tsumugi_effects.dir/snow_effect.cpp.o.d"
  "/work/wt/win/src/effects/transition.cpp" "src/effects/CMakeFiles/tsumugi_effects.dir/transition.cpp.o" "gcc" "src/effects/CMakeFiles/tsumugi_effects.dir/transition.cpp.o.d"
  "/work/wt/win/src/effects/transition_alpha_c.cpp" "src/effects/CMakeFiles/tsumugi_effects.dir/transition_alpha_c.cpp.o" "gcc" "src/effects/CMakeFiles/tsumugi_effects.dir/transition_alpha_c.cpp.o.d"
  "/work/wt/win/src/effects/transition_circle.cpp" "src/effects/CMakeFiles/tsumugi_effects.dir/transition_circle.cpp.o" "gcc" "src/effects/CMakeFiles/tsumugi_effects.dir/transition_circle.cpp.o.d"
  "/work/wt/win/src/effects/transition_cross.cpp" "src/effects/CMakeFiles/tsumugi_effects.dir/transition_cross.cpp.o" "gcc" "src/effects/CMakeFiles/tsumugi_effects.dir/transition_cross.cpp.o.d"
  "/work/wt/win/src/effects/transition_cross2.cpp" "src/effects/CMakeFiles/tsumugi_effects.dir/transition_cross2.cpp.o" "gcc" "src/effects/CMakeFiles/tsumugi_effects.dir/transition_cross2.cpp.o.d"
  "/work/wt/win/src/effects/transition_image_cross.cpp" "src/effects/CMakeFiles/tsumugi_effects.dir/transition_image_cross.cpp.o" "gcc" "src/effects/CMakeFiles/tsumugi_effects.dir/transition_image_cross.cpp.o.d"
  "/work/wt/win/src/effects/transition_image_cross2.cpp" "src/effects/CMakeFiles/tsumugi_effects.dir/transition_image_cross2.cpp.o" "gcc" "src/effects/CMakeFiles/tsumugi_effects.dir/transition_image_cross2.cpp.o.d"
  "/work/wt/win/src/effects/transition_noise_c.cpp" "src/effects/CMakeFiles/tsumugi_effects.dir/transition_noise_c.cpp.o" "gcc" "src/effects/CMakeFiles/tsumugi_effects.dir/transition_noise_c.cpp.o.d"
  "/work/wt/win/src/effects/transition_pattern.cpp" "src/effects/CMakeFiles/tsumugi_effects.dir/transition_pattern.cpp.o" "gcc" "src/effects/CMakeFiles/tsumugi_effects.dir/transition_pattern.cpp.o.d"
  "/work/wt/win/src/effects/transition_pixels.cpp" "src/effects/CMakeFiles/tsumugi_effects.dir/transition_pixels.cpp.o" "gcc" "src/effects/CMakeFiles/tsumugi_effects.dir/transition_pixels.cpp.o.d"
  "/work/wt/win/src/effects/transition_raster.cpp" "src/effects/CMakeFiles/tsumugi_effects.dir/transition_raster.cpp.o" "gcc" "src/effects/CMakeFiles/tsumugi_effects.dir/transition_raster.cpp.o.d"
  "/work/wt/win/src/effects/transition_scroll.cpp" "src/effects/CMakeFiles/tsumugi_effects.dir/transition_scroll.cpp.o" "gcc" "src/effects/CMakeFiles/tsumugi_effects.dir/transition_scroll.cpp.o.d"
  "/work/wt/win/src/effects/transition_set.cpp" "src/effects/CMakeFiles/tsumugi_effects.dir/transition_set.cpp.o" "gcc" "src/effects/CMakeFiles/tsumugi_effects.dir/transition_set.cpp.o.d"
  "/work/wt/win/src/effects/transition_tables.cpp" "src/effects/CMakeFiles/tsumugi_effects.dir/transition_tables.cpp.o" "gcc" "src/effects/CMakeFiles/tsumugi_effects.dir/transition_tables.cpp.o.d"
  "/work/wt/win/src/effects/transition_water.cpp" "src/effects/CMakeFiles/tsumugi_effects.dir/transition_water.cpp.o" "gcc" "src/effects/CMakeFiles/tsumugi_effects.dir/transition_water.cpp.o.d"
  "/work/wt/win/src/effects/transition_whirl.cpp" "src/effects/CMakeFiles/tsumugi_effects.dir/transition_whirl.cpp.o" "gcc" "src/effects/CMakeFiles/tsumugi_effects.dir/transition_whirl.cpp.o.d"
  "/work/wt/win/src/effects/transition_wipe.cpp" "src/effects/CMakeFiles/tsumugi_effects.dir/transition_wipe.cpp.o" "gcc" "src/effects/CMakeFiles/tsumugi_effects.dir/transition_wipe.cpp.o.d"
  "/work/wt/win/src/effects/transition_zoom.cpp" "src/effects/CMakeFiles/tsumugi_effects.dir/transition_zoom.cpp.o" "gcc" "src/effects/CMakeFiles/tsumugi_effects.dir/transition_zoom.cpp.o.d"
  "/work/wt/win/src/effects/transition_zoom_r.cpp" "src/effects/CMakeFiles/tsumugi_effects.dir/transition_zoom_r.cpp.o" "gcc" "src/effects/CMakeFiles/tsumugi_effects.dir/transition_zoom_r.cpp.o.d"
  "/work/wt/win/src/effects/weather_effect.cpp" "src/effects/CMakeFiles/tsumugi_effects.dir/weather_effect.cpp.o" "gcc" "src/effects/CMakeFiles/tsumugi_effects.dir/weather_effect.cpp.o.d"
  "/work/wt/win/src/effects/weather_math.cpp" "src/effects/CMakeFiles/tsumugi_effects.dir/weather_math.cpp.o" "gcc" "src/effects/CMakeFiles/tsumugi_effects.dir/weather_math.cpp.o.d"
  "/work/wt/win/src/effects/weather_objects.cpp" "src/effects/CMakeFiles/tsumugi_effects.dir/weather_objects.cpp.o" "gcc" "src/effects/CMakeFiles/tsumugi_effects.dir/weather_objects.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/wt/win/src/state/CMakeFiles/tsumugi_state.dir/DependInfo.cmake"
  "/work/wt/win/src/audio/CMakeFiles/tsumugi_audio.dir/DependInfo.cmake"
  "/work/wt/win/src/graphics/CMakeFiles/tsumugi_graphics.dir/DependInfo.cmake"
  "/work/wt/win/src/resources/CMakeFiles/tsumugi_resources.dir/DependInfo.cmake"
  "/work/wt/win/src/app/CMakeFiles/tsumugi_app.dir/DependInfo.cmake"
  "/work/wt/win/src/res/CMakeFiles/tsumugi_res.dir/DependInfo.cmake"
  "/work/wt/win/src/platform/CMakeFiles/tsumugi_platform.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
