file(REMOVE_RECURSE
  "libtsumugi_resources.a"
)
