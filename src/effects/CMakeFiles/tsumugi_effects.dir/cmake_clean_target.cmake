file(REMOVE_RECURSE
  "libtsumugi_effects.a"
)
