# Empty compiler generated dependencies file for blend_benchmark.
# This may be replaced when dependencies are built.
