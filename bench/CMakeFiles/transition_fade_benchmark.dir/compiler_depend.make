# Empty compiler generated dependencies file for transition_fade_benchmark.
# This may be replaced when dependencies are built.
