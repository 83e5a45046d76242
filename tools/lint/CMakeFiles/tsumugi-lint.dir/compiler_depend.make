# Empty compiler generated dependencies file for tsumugi-lint.
# This may be replaced when dependencies are built.
