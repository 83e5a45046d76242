# Empty compiler generated dependencies file for movie_benchmark.
# This may be replaced when dependencies are built.
