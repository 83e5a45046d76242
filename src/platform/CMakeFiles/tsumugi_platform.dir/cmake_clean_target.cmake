file(REMOVE_RECURSE
  "libtsumugi_platform.a"
)
