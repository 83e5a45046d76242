# Empty dependencies file for tsumugi_message.
# This may be replaced when dependencies are built.
