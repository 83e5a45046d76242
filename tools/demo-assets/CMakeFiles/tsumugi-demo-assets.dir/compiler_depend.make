# Empty compiler generated dependencies file for tsumugi-demo-assets.
# This may be replaced when dependencies are built.
