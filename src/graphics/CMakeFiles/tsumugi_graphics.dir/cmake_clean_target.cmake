file(REMOVE_RECURSE
  "libtsumugi_graphics.a"
)
