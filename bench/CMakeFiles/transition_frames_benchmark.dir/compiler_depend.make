# Empty compiler generated dependencies file for transition_frames_benchmark.
# This may be replaced when dependencies are built.
