file(REMOVE_RECURSE
  "libtsumugi_game.a"
)
