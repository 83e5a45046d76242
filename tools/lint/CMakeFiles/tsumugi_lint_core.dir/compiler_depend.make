# Empty compiler generated dependencies file for tsumugi_lint_core.
# This may be replaced when dependencies are built.
