# Empty dependencies file for fuzz_bmp.
# This may be replaced when dependencies are built.
