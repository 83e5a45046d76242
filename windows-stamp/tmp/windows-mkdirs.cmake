# Distributed under the OSI-approved BSD 3-Clause License.  See accompanying
# file Copyright.txt or https://cmake.org/licensing for details.

cmake_minimum_required(VERSION 3.5)

file(MAKE_DIRECTORY
  "/work/wt/win"
  "/work/wt/win/windows"
  "/work/wt/win/windows-prefix"
  "/work/wt/win/windows-stamp/tmp"
  "/work/wt/win/windows-stamp"
  "/work/wt/win/windows-prefix/src"
  "/work/wt/win/windows-stamp"
)

set(configSubDirs )
foreach(subDir IN LISTS configSubDirs)
    file(MAKE_DIRECTORY "/work/wt/win/windows-stamp/${subDir}")
endforeach()
if(cfgdir)
  file(MAKE_DIRECTORY "/work/wt/win/windows-stamp${cfgdir}") # cfgdir has leading slash
endif()
