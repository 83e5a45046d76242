# Empty compiler generated dependencies file for page_benchmark.
# This may be replaced when dependencies are built.
