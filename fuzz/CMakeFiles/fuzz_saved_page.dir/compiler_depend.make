# Empty compiler generated dependencies file for fuzz_saved_page.
# This may be replaced when dependencies are built.
