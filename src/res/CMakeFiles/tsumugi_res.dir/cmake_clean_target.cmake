file(REMOVE_RECURSE
  "libtsumugi_res.a"
)
