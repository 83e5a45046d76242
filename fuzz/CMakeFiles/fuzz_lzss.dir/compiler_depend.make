# Empty compiler generated dependencies file for fuzz_lzss.
# This may be replaced when dependencies are built.
