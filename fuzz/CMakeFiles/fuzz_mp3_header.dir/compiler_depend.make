# Empty compiler generated dependencies file for fuzz_mp3_header.
# This may be replaced when dependencies are built.
