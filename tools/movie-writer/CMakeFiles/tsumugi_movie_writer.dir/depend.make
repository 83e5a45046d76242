# Empty dependencies file for tsumugi_movie_writer.
# This may be replaced when dependencies are built.
