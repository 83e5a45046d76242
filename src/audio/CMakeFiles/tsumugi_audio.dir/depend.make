# Empty dependencies file for tsumugi_audio.
# This may be replaced when dependencies are built.
