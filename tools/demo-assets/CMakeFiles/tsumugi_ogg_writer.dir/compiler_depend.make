# Empty compiler generated dependencies file for tsumugi_ogg_writer.
# This may be replaced when dependencies are built.
