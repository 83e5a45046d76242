# Empty compiler generated dependencies file for weather_benchmark.
# This may be replaced when dependencies are built.
