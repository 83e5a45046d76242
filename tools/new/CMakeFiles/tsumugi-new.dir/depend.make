# Empty dependencies file for tsumugi-new.
# This may be replaced when dependencies are built.
