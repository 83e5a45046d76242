# Empty compiler generated dependencies file for test_effects.
# This may be replaced when dependencies are built.
