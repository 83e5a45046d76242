# Empty compiler generated dependencies file for tsumugi-debug.
# This may be replaced when dependencies are built.
