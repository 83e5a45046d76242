file(REMOVE_RECURSE
  "libtsumugi_audio.a"
)
