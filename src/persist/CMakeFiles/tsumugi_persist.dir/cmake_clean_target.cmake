file(REMOVE_RECURSE
  "libtsumugi_persist.a"
)
