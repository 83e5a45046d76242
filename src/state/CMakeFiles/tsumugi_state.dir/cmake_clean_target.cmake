file(REMOVE_RECURSE
  "libtsumugi_state.a"
)
