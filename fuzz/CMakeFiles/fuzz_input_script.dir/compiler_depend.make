# Empty compiler generated dependencies file for fuzz_input_script.
# This may be replaced when dependencies are built.
