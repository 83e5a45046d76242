# Empty compiler generated dependencies file for tsumugi_movie.
# This may be replaced when dependencies are built.
