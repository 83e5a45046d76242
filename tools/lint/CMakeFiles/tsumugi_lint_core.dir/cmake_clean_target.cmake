file(REMOVE_RECURSE
  "libtsumugi_lint_core.a"
)
