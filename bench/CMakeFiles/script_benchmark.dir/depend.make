# Empty dependencies file for script_benchmark.
# This may be replaced when dependencies are built.
