# Empty compiler generated dependencies file for fuzz_system_data_play.
# This may be replaced when dependencies are built.
