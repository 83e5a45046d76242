# Empty compiler generated dependencies file for test_message.
# This may be replaced when dependencies are built.
