# Empty compiler generated dependencies file for test_e2e.
# This may be replaced when dependencies are built.
