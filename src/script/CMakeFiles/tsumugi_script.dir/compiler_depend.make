# Empty compiler generated dependencies file for tsumugi_script.
# This may be replaced when dependencies are built.
