# Empty compiler generated dependencies file for tsumugi_platform.
# This may be replaced when dependencies are built.
