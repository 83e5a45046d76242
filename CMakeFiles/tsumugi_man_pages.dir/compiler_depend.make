# Empty custom commands generated dependencies file for tsumugi_man_pages.
# This may be replaced when dependencies are built.
