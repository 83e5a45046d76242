# Empty dependencies file for sound_benchmark.
# This may be replaced when dependencies are built.
