file(REMOVE_RECURSE
  "libtsumugi_screens.a"
)
