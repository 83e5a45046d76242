# CMake generated Testfile for 
# Source directory: /work/wt/win
# Build directory: /work/wt/win
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
subdirs("src")
subdirs("tools")
subdirs("tests")
subdirs("fuzz")
subdirs("bench")
subdirs("game")
