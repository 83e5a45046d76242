# Empty dependencies file for fuzz_ogg_vorbis.
# This may be replaced when dependencies are built.
