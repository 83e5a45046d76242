file(REMOVE_RECURSE
  "libtsumugi_movie_writer.a"
)
