# Empty compiler generated dependencies file for tsumugi_screens.
# This may be replaced when dependencies are built.
