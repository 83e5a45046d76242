# Empty compiler generated dependencies file for fuzz_script_parse.
# This may be replaced when dependencies are built.
