# Empty dependencies file for fuzz_character_parts.
# This may be replaced when dependencies are built.
