# Empty compiler generated dependencies file for tsumugi-arc.
# This may be replaced when dependencies are built.
