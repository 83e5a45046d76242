# Empty compiler generated dependencies file for tsumugi_test_support.
# This may be replaced when dependencies are built.
