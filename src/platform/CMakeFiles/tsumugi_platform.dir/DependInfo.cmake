
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/wt/win/src/platform/acm.cpp" "src/platform/CMakeFiles/tsumugi_platform.dir/acm.cpp.o" "gcc" "src/platform/CMakeFiles/tsumugi_platform.dir/acm.cpp.o.d"
  "/work/wt/win/src/platform/acm_mp3.cpp" "src/platform/CMakeFiles/tsumugi_platform.dir/acm_mp3.cpp.o" "gcc" "src/platform/CMakeFiles/tsumugi_platform.dir/acm_mp3.cpp.o.d"
  "/work/wt/win/src/platform/acm_sndfile.cpp" "src/platform/CMakeFiles/tsumugi_platform.dir/acm_sndfile.cpp.o" "gcc" "src/platform/CMakeFiles/tsumugi_platform.dir/acm_sndfile.cpp.o.d"
  "/work/wt/win/src/platform/clock.cpp" "src/platform/CMakeFiles/tsumugi_platform.dir/clock.cpp.o" "gcc" "src/platform/CMakeFiles/tsumugi_platform.dir/clock.cpp.o.d"
  "/work/wt/win/src/platform/colour_dialog.cpp" "src/platform/CMakeFiles/tsumugi_platform.dir/colour_dialog.cpp.o" "gcc" "src/platform/CMakeFiles/tsumugi_platform.dir/colour_dialog.cpp.o.d"
  "/work/wt/win/src/platform/dialog_modal.cpp" "src/platform/CMakeFiles/tsumugi_platform.dir/dialog_modal.cpp.o" "gcc" "src/platform/CMakeFiles/tsumugi_platform.dir/dialog_modal.cpp.o.d"
  "/work/wt/win/src/platform/dialog_model.cpp" "src/platform/CMakeFiles/tsumugi_platform.dir/dialog_model.cpp.o" "gcc" "src/platform/CMakeFiles/tsumugi_platform.dir/dialog_model.cpp.o.d"
  "/work/wt/win/src/platform/dialog_view.cpp" "src/platform/CMakeFiles/tsumugi_platform.dir/dialog_view.cpp.o" "gcc" "src/platform/CMakeFiles/tsumugi_platform.dir/dialog_view.cpp.o.d"
  "/work/wt/win/src/platform/display_headless.cpp" "src/platform/CMakeFiles/tsumugi_platform.dir/display_headless.cpp.o" "gcc" "src/platform/CMakeFiles/tsumugi_platform.dir/display_headless.cpp.o.d"
  "/work/wt/win/src/platform/display_loss.cpp" "src/platform/CMakeFiles/tsumugi_platform.dir/display_loss.cpp.o" "gcc" "src/platform/CMakeFiles/tsumugi_platform.dir/display_loss.cpp.o.d"
  "/work/wt/win/src/platform/display_sdl.cpp" "src/platform/CMakeFiles/tsumugi_platform.dir/display_sdl.cpp.o" "gcc" "src/platform/CMakeFiles/tsumugi_platform.dir/display_sdl.cpp.o.d"
  "/work/wt/win/src/platform/file_system.cpp" "src/platform/CMakeFiles/tsumugi_platform.dir/file_system.cpp.o" "gcc" "src/platform/CMakeFiles/tsumugi_platform.dir/file_system.cpp.o.d"
  "/work/wt/win/src/platform/file_watch.cpp" "src/platform/CMakeFiles/tsumugi_platform.dir/file_watch.cpp.o" "gcc" "src/platform/CMakeFiles/tsumugi_platform.dir/file_watch.cpp.o.d"
  "/work/wt/win/src/platform/file_write.cpp" "src/platform/CMakeFiles/tsumugi_platform.dir/file_write.cpp.o" "gcc" "src/platform/CMakeFiles/tsumugi_platform.dir/file_write.cpp.o.d"
  "/work/wt/win/src/platform/font_face_map.cpp" "src/platform/CMakeFiles/tsumugi_platform.dir/font_face_map.cpp.o" "gcc" "src/platform/CMakeFiles/tsumugi_platform.dir/font_face_map.cpp.o.d"
  "/work/wt/win/src/platform/font_freetype.cpp" "src/platform/CMakeFiles/tsumugi_platform.dir/font_freetype.cpp.o" "gcc" "src/platform/CMakeFiles/tsumugi_platform.dir/font_freetype.cpp.o.d"
  "/work/wt/win/src/platform/gamepad.cpp" "src/platform/CMakeFiles/tsumugi_platform.dir/gamepad.cpp.o" "gcc" "src/platform/CMakeFiles/tsumugi_platform.dir/gamepad.cpp.o.d"
  "/work/wt/win/src/platform/gamepad_sdl.cpp" "src/platform/CMakeFiles/tsumugi_platform.dir/gamepad_sdl.cpp.o" "gcc" "src/platform/CMakeFiles/tsumugi_platform.dir/gamepad_sdl.cpp.o.d"
  "/work/wt/win/src/platform/headless_window.cpp" "src/platform/CMakeFiles/tsumugi_platform.dir/headless_window.cpp.o" "gcc" "src/platform/CMakeFiles/tsumugi_platform.dir/headless_window.cpp.o.d"
  "/work/wt/win/src/platform/host_native.cpp" "src/platform/CMakeFiles/tsumugi_platform.dir/host_native.cpp.o" "gcc" "src/platform/CMakeFiles/tsumugi_platform.dir/host_native.cpp.o.d"
  "/work/wt/win/src/platform/input_script.cpp" "src/platform/CMakeFiles/tsumugi_platform.dir/input_script.cpp.o" "gcc" "src/platform/CMakeFiles/tsumugi_platform.dir/input_script.cpp.o.d"
  "/work/wt/win/src/platform/instance_lock.cpp" "src/platform/CMakeFiles/tsumugi_platform.dir/instance_lock.cpp.o" "gcc" "src/platform/CMakeFiles/tsumugi_platform.dir/instance_lock.cpp.o.d"
  "/work/wt/win/src/platform/local_time.cpp" "src/platform/CMakeFiles/tsumugi_platform.dir/local_time.cpp.o" "gcc" "src/platform/CMakeFiles/tsumugi_platform.dir/local_time.cpp.o.d"
  "/work/wt/win/src/platform/menu.cpp" "src/platform/CMakeFiles/tsumugi_platform.dir/menu.cpp.o" "gcc" "src/platform/CMakeFiles/tsumugi_platform.dir/menu.cpp.o.d"
  "/work/wt/win/src/platform/menu_strip.cpp" "src/platform/CMakeFiles/tsumugi_platform.dir/menu_strip.cpp.o" "gcc" "src/platform/CMakeFiles/tsumugi_platform.dir/menu_strip.cpp.o.d"
  "/work/wt/win/src/platform/message_box.cpp" "src/platform/CMakeFiles/tsumugi_platform.dir/message_box.cpp.o" "gcc" "src/platform/CMakeFiles/tsumugi_platform.dir/message_box.cpp.o.d"
  "/work/wt/win/src/platform/message_queue.cpp" "src/platform/CMakeFiles/tsumugi_platform.dir/message_queue.cpp.o" "gcc" "src/platform/CMakeFiles/tsumugi_platform.dir/message_queue.cpp.o.d"
  "/work/wt/win/src/platform/movie_decoder.cpp" "src/platform/CMakeFiles/tsumugi_platform.dir/movie_decoder.cpp.o" "gcc" "src/platform/CMakeFiles/tsumugi_platform.dir/movie_decoder.cpp.o.d"
  "/work/wt/win/src/platform/movie_module_native.cpp" "src/platform/CMakeFiles/tsumugi_platform.dir/movie_module_native.cpp.o" "gcc" "src/platform/CMakeFiles/tsumugi_platform.dir/movie_module_native.cpp.o.d"
  "/work/wt/win/src/platform/page_memory.cpp" "src/platform/CMakeFiles/tsumugi_platform.dir/page_memory.cpp.o" "gcc" "src/platform/CMakeFiles/tsumugi_platform.dir/page_memory.cpp.o.d"
  "/work/wt/win/src/platform/png_rgba.cpp" "src/platform/CMakeFiles/tsumugi_platform.dir/png_rgba.cpp.o" "gcc" "src/platform/CMakeFiles/tsumugi_platform.dir/png_rgba.cpp.o.d"
  "/work/wt/win/src/platform/png_writer.cpp" "src/platform/CMakeFiles/tsumugi_platform.dir/png_writer.cpp.o" "gcc" "src/platform/CMakeFiles/tsumugi_platform.dir/png_writer.cpp.o.d"
  "/work/wt/win/src/platform/program_folder.cpp" "src/platform/CMakeFiles/tsumugi_platform.dir/program_folder.cpp.o" "gcc" "src/platform/CMakeFiles/tsumugi_platform.dir/program_folder.cpp.o.d"
  "/work/wt/win/src/platform/program_path.cpp" "src/platform/CMakeFiles/tsumugi_platform.dir/program_path.cpp.o" "gcc" "src/platform/CMakeFiles/tsumugi_platform.dir/program_path.cpp.o.d"
  "/work/wt/win/src/platform/quit_request.cpp" "src/platform/CMakeFiles/tsumugi_platform.dir/quit_request.cpp.o" "gcc" "src/platform/CMakeFiles/tsumugi_platform.dir/quit_request.cpp.o.d"
  "/work/wt/win/src/platform/renderer_choice.cpp" "src/platform/CMakeFiles/tsumugi_platform.dir/renderer_choice.cpp.o" "gcc" "src/platform/CMakeFiles/tsumugi_platform.dir/renderer_choice.cpp.o.d"
  "/work/wt/win/src/platform/sdl_window.cpp" "src/platform/CMakeFiles/tsumugi_platform.dir/sdl_window.cpp.o" "gcc" "src/platform/CMakeFiles/tsumugi_platform.dir/sdl_window.cpp.o.d"
  "/work/wt/win/src/platform/sound_buffer.cpp" "src/platform/CMakeFiles/tsumugi_platform.dir/sound_buffer.cpp.o" "gcc" "src/platform/CMakeFiles/tsumugi_platform.dir/sound_buffer.cpp.o.d"
  "/work/wt/win/src/platform/sound_device.cpp" "src/platform/CMakeFiles/tsumugi_platform.dir/sound_device.cpp.o" "gcc" "src/platform/CMakeFiles/tsumugi_platform.dir/sound_device.cpp.o.d"
  "/work/wt/win/src/platform/sound_mixer.cpp" "src/platform/CMakeFiles/tsumugi_platform.dir/sound_mixer.cpp.o" "gcc" "src/platform/CMakeFiles/tsumugi_platform.dir/sound_mixer.cpp.o.d"
  "/work/wt/win/src/platform/sound_output_sdl.cpp" "src/platform/CMakeFiles/tsumugi_platform.dir/sound_output_sdl.cpp.o" "gcc" "src/platform/CMakeFiles/tsumugi_platform.dir/sound_output_sdl.cpp.o.d"
  "/work/wt/win/src/platform/sound_wav_writer.cpp" "src/platform/CMakeFiles/tsumugi_platform.dir/sound_wav_writer.cpp.o" "gcc" "src/platform/CMakeFiles/tsumugi_platform.dir/sound_wav_writer.cpp.o.d"
  "/work/wt/win/src/platform/speech.cpp" "src/platform/CMakeFiles/tsumugi_platform.dir/speech.cpp.o" "gcc" "src/platform/CMakeFiles/tsumugi_platform.dir/speech.cpp.o.d"
  "/work/wt/win/src/platform/speech_service.cpp" "src/platform/CMakeFiles/tsumugi_platform.dir/speech_service.cpp.o" "gcc" "src/platform/CMakeFiles/tsumugi_platform.dir/speech_service.cpp.o.d"
  "/work/wt/win/src/platform/text_codec.cpp" "src/platform/CMakeFiles/tsumugi_platform.dir/text_codec.cpp.o" "gcc" "src/platform/CMakeFiles/tsumugi_platform.dir/text_codec.cpp.o.d"
  "/work/wt/win/src/platform/tool_window.cpp" "src/platform/CMakeFiles/tsumugi_platform.dir/tool_window.cpp.o" "gcc" "src/platform/CMakeFiles/tsumugi_platform.dir/tool_window.cpp.o.d"
  "/work/wt/win/src/platform/tool_window_view.cpp" "src/platform/CMakeFiles/tsumugi_platform.dir/tool_window_view.cpp.o" "gcc" "src/platform/CMakeFiles/tsumugi_platform.dir/tool_window_view.cpp.o.d"
  "/work/wt/win/src/platform/ui_context.cpp" "src/platform/CMakeFiles/tsumugi_platform.dir/ui_context.cpp.o" "gcc" "src/platform/CMakeFiles/tsumugi_platform.dir/ui_context.cpp.o.d"
  "/work/wt/win/src/platform/ui_raster.cpp" "src/platform/CMakeFiles/tsumugi_platform.dir/ui_raster.cpp.o" "gcc" "src/platform/CMakeFiles/tsumugi_platform.dir/ui_raster.cpp.o.d"
  "/work/wt/win/src/platform/ui_style.cpp" "src/platform/CMakeFiles/tsumugi_platform.dir/ui_style.cpp.o" "gcc" "src/platform/CMakeFiles/tsumugi_platform.dir/ui_style.cpp.o.d"
  "/work/wt/win/src/platform/user_data_root.cpp" "src/platform/CMakeFiles/tsumugi_platform.dir/user_data_root.cpp.o" "gcc" "src/platform/CMakeFiles/tsumugi_platform.dir/user_data_root.cpp.o.d"
  "/usr/share/doc/libimgui-dev/examples/backends/imgui_impl_sdlrenderer.cpp" "src/platform/CMakeFiles/tsumugi_platform.dir/usr/share/doc/libimgui-dev/examples/backends/imgui_impl_sdlrenderer.cpp.o" "gcc" "src/platform/CMakeFiles/tsumugi_platform.dir/usr/share/doc/libimgui-dev/examples/backends/imgui_impl_sdlrenderer.cpp.o.d"
  "/work/wt/win/src/platform/window_manager.cpp" "src/platform/CMakeFiles/tsumugi_platform.dir/window_manager.cpp.o" "gcc" "src/platform/CMakeFiles/tsumugi_platform.dir/window_manager.cpp.o.d"
  "/work/wt/win/src/platform/window_system.cpp" "src/platform/CMakeFiles/tsumugi_platform.dir/window_system.cpp.o" "gcc" "src/platform/CMakeFiles/tsumugi_platform.dir/window_system.cpp.o.d"
  "/work/wt/win/src/platform/zeroed_memory.cpp" "src/platform/CMakeFiles/tsumugi_platform.dir/zeroed_memory.cpp.o" "gcc" "src/platform/CMakeFiles/tsumugi_platform.dir/zeroed_memory.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
