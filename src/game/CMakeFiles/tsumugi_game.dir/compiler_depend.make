# Empty compiler generated dependencies file for tsumugi_game.
# This may be replaced when dependencies are built.
