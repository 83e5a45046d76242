# Empty compiler generated dependencies file for fuzz_command_line.
# This may be replaced when dependencies are built.
