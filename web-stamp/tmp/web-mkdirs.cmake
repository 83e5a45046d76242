# Distributed under the OSI-approved BSD 3-Clause License.  See accompanying
# file Copyright.txt or https://cmake.org/licensing for details.

cmake_minimum_required(VERSION 3.5)

file(MAKE_DIRECTORY
  "/work/wt/win"
  "/work/wt/win/web"
  "/work/wt/win/web-prefix"
  "/work/wt/win/web-stamp/tmp"
  "/work/wt/win/web-stamp"
  "/work/wt/win/web-prefix/src"
  "/work/wt/win/web-stamp"
)

set(configSubDirs )
foreach(subDir IN LISTS configSubDirs)
    file(MAKE_DIRECTORY "/work/wt/win/web-stamp/${subDir}")
endforeach()
if(cfgdir)
  file(MAKE_DIRECTORY "/work/wt/win/web-stamp${cfgdir}") # cfgdir has leading slash
endif()
