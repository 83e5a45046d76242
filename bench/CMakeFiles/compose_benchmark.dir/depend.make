# Empty dependencies file for compose_benchmark.
# This may be replaced when dependencies are built.
