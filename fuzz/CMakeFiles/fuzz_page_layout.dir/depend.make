# Empty dependencies file for fuzz_page_layout.
# This may be replaced when dependencies are built.
