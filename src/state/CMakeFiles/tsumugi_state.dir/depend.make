# Empty dependencies file for tsumugi_state.
# This may be replaced when dependencies are built.
