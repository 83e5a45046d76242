# Empty dependencies file for tsumugi_resources.
# This may be replaced when dependencies are built.
