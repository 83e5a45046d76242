file(REMOVE_RECURSE
  "libtsumugi_demo_assets_core.a"
)
