file(REMOVE_RECURSE
  "libtsumugi_script.a"
)
