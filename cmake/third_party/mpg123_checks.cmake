# Included into mpg123's CMake build after its project(): 1.31's build calls check_type_size
# without including the module that defines it.
include(CheckTypeSize)
