# Empty compiler generated dependencies file for fuzz_picture_convert.
# This may be replaced when dependencies are built.
