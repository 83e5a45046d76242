file(REMOVE_RECURSE
  "libtsumugi_sound_fixtures.a"
)
