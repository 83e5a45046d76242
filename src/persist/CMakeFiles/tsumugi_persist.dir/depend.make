# Empty dependencies file for tsumugi_persist.
# This may be replaced when dependencies are built.
