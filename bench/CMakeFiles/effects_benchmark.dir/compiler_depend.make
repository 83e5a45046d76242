# Empty compiler generated dependencies file for effects_benchmark.
# This may be replaced when dependencies are built.
