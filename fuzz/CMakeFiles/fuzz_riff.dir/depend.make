# Empty dependencies file for fuzz_riff.
# This may be replaced when dependencies are built.
