# Empty dependencies file for fuzz_movie_probe.
# This may be replaced when dependencies are built.
