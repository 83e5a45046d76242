# Empty dependencies file for tsumugi_effects.
# This may be replaced when dependencies are built.
