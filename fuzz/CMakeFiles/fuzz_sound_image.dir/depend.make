# Empty dependencies file for fuzz_sound_image.
# This may be replaced when dependencies are built.
