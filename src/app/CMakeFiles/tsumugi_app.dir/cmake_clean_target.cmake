file(REMOVE_RECURSE
  "libtsumugi_app.a"
)
