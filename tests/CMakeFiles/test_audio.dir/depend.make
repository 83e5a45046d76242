# Empty dependencies file for test_audio.
# This may be replaced when dependencies are built.
