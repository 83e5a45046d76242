# Empty dependencies file for tsumugi_graphics.
# This may be replaced when dependencies are built.
