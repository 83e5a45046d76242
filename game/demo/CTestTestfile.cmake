# CMake generated Testfile for 
# Source directory: /work/wt/win/game/demo
# Build directory: /work/wt/win/game/demo
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
