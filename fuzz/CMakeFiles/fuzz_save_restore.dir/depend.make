# Empty dependencies file for fuzz_save_restore.
# This may be replaced when dependencies are built.
