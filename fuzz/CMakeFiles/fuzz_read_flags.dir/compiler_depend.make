# Empty compiler generated dependencies file for fuzz_read_flags.
# This may be replaced when dependencies are built.
