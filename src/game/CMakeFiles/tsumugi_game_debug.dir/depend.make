# Empty dependencies file for tsumugi_game_debug.
# This may be replaced when dependencies are built.
