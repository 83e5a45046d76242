# Empty compiler generated dependencies file for fuzz_save_file.
# This may be replaced when dependencies are built.
