# Empty compiler generated dependencies file for tsumugi_demo_assets_core.
# This may be replaced when dependencies are built.
