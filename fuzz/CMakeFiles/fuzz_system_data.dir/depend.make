# Empty dependencies file for fuzz_system_data.
# This may be replaced when dependencies are built.
