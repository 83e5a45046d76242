file(REMOVE_RECURSE
  "libtsumugi_game_debug.a"
)
