# Empty dependencies file for fuzz_archive.
# This may be replaced when dependencies are built.
