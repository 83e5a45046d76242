# Empty dependencies file for tsumugi.
# This may be replaced when dependencies are built.
