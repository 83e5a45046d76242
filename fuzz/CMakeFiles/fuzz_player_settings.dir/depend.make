# Empty dependencies file for fuzz_player_settings.
# This may be replaced when dependencies are built.
