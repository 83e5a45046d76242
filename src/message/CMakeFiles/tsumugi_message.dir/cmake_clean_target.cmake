file(REMOVE_RECURSE
  "libtsumugi_message.a"
)
