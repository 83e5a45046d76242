# Empty custom commands generated dependencies file for windows.
# This may be replaced when dependencies are built.
