# Empty compiler generated dependencies file for test_graphics.
# This may be replaced when dependencies are built.
