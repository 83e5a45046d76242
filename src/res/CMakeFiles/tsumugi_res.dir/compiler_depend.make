# Empty compiler generated dependencies file for tsumugi_res.
# This may be replaced when dependencies are built.
