# Empty compiler generated dependencies file for tsumugi_message.
# This may be replaced when dependencies are built.
