# Empty compiler generated dependencies file for tsumugi_sound_fixtures.
# This may be replaced when dependencies are built.
