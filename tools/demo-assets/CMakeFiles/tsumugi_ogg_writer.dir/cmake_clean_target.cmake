file(REMOVE_RECURSE
  "libtsumugi_ogg_writer.a"
)
