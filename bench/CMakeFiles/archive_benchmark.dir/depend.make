# Empty dependencies file for archive_benchmark.
# This may be replaced when dependencies are built.
