# Empty compiler generated dependencies file for transition_tables_benchmark.
# This may be replaced when dependencies are built.
