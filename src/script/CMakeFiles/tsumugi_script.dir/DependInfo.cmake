
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/wt/win/src/script/character_parts.cpp" "src/script/CMakeFiles/tsumugi_script.dir/character_parts.cpp.o" "gcc" "src/script/CMakeFiles/tsumugi_script.dir/character_parts.cpp.o.d"
  "/work/wt/win/src/script/choice_select.cpp" "src/script/CMakeFiles/tsumugi_script.dir/choice_select.cpp.o" "gcc" "src/script/CMakeFiles/tsumugi_script.dir/choice_select.cpp.o.d"
  "/work/wt/win/src/script/command_table.cpp" "src/script/CMakeFiles/tsumugi_script.dir/command_table.cpp.o" "gcc" "src/script/CMakeFiles/tsumugi_script.dir/command_table.cpp.o.d"
  "/work/wt/win/src/script/game_main.cpp" "src/script/CMakeFiles/tsumugi_script.dir/game_main.cpp.o" "gcc" "src/script/CMakeFiles/tsumugi_script.dir/game_main.cpp.o.d"
  "/work/wt/win/src/script/game_main_actions.cpp" "src/script/CMakeFiles/tsumugi_script.dir/game_main_actions.cpp.o" "gcc" "src/script/CMakeFiles/tsumugi_script.dir/game_main_actions.cpp.o.d"
  "/work/wt/win/src/script/game_main_choices.cpp" "src/script/CMakeFiles/tsumugi_script.dir/game_main_choices.cpp.o" "gcc" "src/script/CMakeFiles/tsumugi_script.dir/game_main_choices.cpp.o.d"
  "/work/wt/win/src/script/game_main_draw.cpp" "src/script/CMakeFiles/tsumugi_script.dir/game_main_draw.cpp.o" "gcc" "src/script/CMakeFiles/tsumugi_script.dir/game_main_draw.cpp.o.d"
  "/work/wt/win/src/script/game_main_frame.cpp" "src/script/CMakeFiles/tsumugi_script.dir/game_main_frame.cpp.o" "gcc" "src/script/CMakeFiles/tsumugi_script.dir/game_main_frame.cpp.o.d"
  "/work/wt/win/src/script/game_main_host.cpp" "src/script/CMakeFiles/tsumugi_script.dir/game_main_host.cpp.o" "gcc" "src/script/CMakeFiles/tsumugi_script.dir/game_main_host.cpp.o.d"
  "/work/wt/win/src/script/game_main_input.cpp" "src/script/CMakeFiles/tsumugi_script.dir/game_main_input.cpp.o" "gcc" "src/script/CMakeFiles/tsumugi_script.dir/game_main_input.cpp.o.d"
  "/work/wt/win/src/script/game_main_run_script.cpp" "src/script/CMakeFiles/tsumugi_script.dir/game_main_run_script.cpp.o" "gcc" "src/script/CMakeFiles/tsumugi_script.dir/game_main_run_script.cpp.o.d"
  "/work/wt/win/src/script/graphics_commands.cpp" "src/script/CMakeFiles/tsumugi_script.dir/graphics_commands.cpp.o" "gcc" "src/script/CMakeFiles/tsumugi_script.dir/graphics_commands.cpp.o.d"
  "/work/wt/win/src/script/graphics_commands_parts.cpp" "src/script/CMakeFiles/tsumugi_script.dir/graphics_commands_parts.cpp.o" "gcc" "src/script/CMakeFiles/tsumugi_script.dir/graphics_commands_parts.cpp.o.d"
  "/work/wt/win/src/script/graphics_commands_update.cpp" "src/script/CMakeFiles/tsumugi_script.dir/graphics_commands_update.cpp.o" "gcc" "src/script/CMakeFiles/tsumugi_script.dir/graphics_commands_update.cpp.o.d"
  "/work/wt/win/src/script/graphics_commands_weather.cpp" "src/script/CMakeFiles/tsumugi_script.dir/graphics_commands_weather.cpp.o" "gcc" "src/script/CMakeFiles/tsumugi_script.dir/graphics_commands_weather.cpp.o.d"
  "/work/wt/win/src/script/parse_choice.cpp" "src/script/CMakeFiles/tsumugi_script.dir/parse_choice.cpp.o" "gcc" "src/script/CMakeFiles/tsumugi_script.dir/parse_choice.cpp.o.d"
  "/work/wt/win/src/script/parse_jump.cpp" "src/script/CMakeFiles/tsumugi_script.dir/parse_jump.cpp.o" "gcc" "src/script/CMakeFiles/tsumugi_script.dir/parse_jump.cpp.o.d"
  "/work/wt/win/src/script/parse_sound.cpp" "src/script/CMakeFiles/tsumugi_script.dir/parse_sound.cpp.o" "gcc" "src/script/CMakeFiles/tsumugi_script.dir/parse_sound.cpp.o.d"
  "/work/wt/win/src/script/parse_statement.cpp" "src/script/CMakeFiles/tsumugi_script.dir/parse_statement.cpp.o" "gcc" "src/script/CMakeFiles/tsumugi_script.dir/parse_statement.cpp.o.d"
  "/work/wt/win/src/script/parse_system.cpp" "src/script/CMakeFiles/tsumugi_script.dir/parse_system.cpp.o" "gcc" "src/script/CMakeFiles/tsumugi_script.dir/parse_system.cpp.o.d"
  "/work/wt/win/src/script/parse_variable.cpp" "src/script/CMakeFiles/tsumugi_script.dir/parse_variable.cpp.o" "gcc" "src/script/CMakeFiles/tsumugi_script.dir/parse_variable.cpp.o.d"
  "/work/wt/win/src/script/parse_window.cpp" "src/script/CMakeFiles/tsumugi_script.dir/parse_window.cpp.o" "gcc" "src/script/CMakeFiles/tsumugi_script.dir/parse_window.cpp.o.d"
  "/work/wt/win/src/script/pre_scan.cpp" "src/script/CMakeFiles/tsumugi_script.dir/pre_scan.cpp.o" "gcc" "src/script/CMakeFiles/tsumugi_script.dir/pre_scan.cpp.o.d"
  "/work/wt/win/src/script/script_loader.cpp" "src/script/CMakeFiles/tsumugi_script.dir/script_loader.cpp.o" "gcc" "src/script/CMakeFiles/tsumugi_script.dir/script_loader.cpp.o.d"
  "/work/wt/win/src/script/script_place.cpp" "src/script/CMakeFiles/tsumugi_script.dir/script_place.cpp.o" "gcc" "src/script/CMakeFiles/tsumugi_script.dir/script_place.cpp.o.d"
  "/work/wt/win/src/script/sound_commands.cpp" "src/script/CMakeFiles/tsumugi_script.dir/sound_commands.cpp.o" "gcc" "src/script/CMakeFiles/tsumugi_script.dir/sound_commands.cpp.o.d"
  "/work/wt/win/src/script/split_command.cpp" "src/script/CMakeFiles/tsumugi_script.dir/split_command.cpp.o" "gcc" "src/script/CMakeFiles/tsumugi_script.dir/split_command.cpp.o.d"
  "/work/wt/win/src/script/transition_names.cpp" "src/script/CMakeFiles/tsumugi_script.dir/transition_names.cpp.o" "gcc" "src/script/CMakeFiles/tsumugi_script.dir/transition_names.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/wt/win/src/message/CMakeFiles/tsumugi_message.dir/DependInfo.cmake"
  "/work/wt/win/src/effects/CMakeFiles/tsumugi_effects.dir/DependInfo.cmake"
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
