# Empty dependencies file for fuzz_debug_ini.
# This may be replaced when dependencies are built.
