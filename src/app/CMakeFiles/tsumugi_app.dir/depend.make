# Empty dependencies file for tsumugi_app.
# This may be replaced when dependencies are built.
