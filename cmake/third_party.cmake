# Third-party libraries of a cross build, each built from its Debian source package into the
# build tree, once: the web form (Emscripten) now, any other target (a MinGW-w64 Windows build)
# the same way.
#
# The build names its target and toolchain in its toolchain file (cmake/toolchains/NAME.cmake):
#   TSUMUGI_TARGET      the target's name: web, windows
#   TSUMUGI_TARGET_ENV  VAR=VALUE entries every configure and build step runs with (may be empty)
# and its host triplet for ./configure-based packages in TSUMUGI_TARGET_HOST (set below for the
# known targets). Then, for each library:
#
#   tsumugi_debian_library(NAME
#     PACKAGE pkg                   Debian source package, fetched by scripts/debian-source.sh
#     CMAKE [-DARG=VALUE...]        built with its own CMake build, configured with this toolchain,
#     | CONFIGURE [--arg...]        or its autoconf ./configure (through emconfigure on the web;
#                                   --host, --prefix and a static build are given),
#     | PLAIN_CONFIGURE [--arg...]  or a ./configure of its own kind (FFmpeg's): --prefix and these
#     | OWN_CMAKE dir [-DARG...]    or our CMake build in dir, given -DSOURCE=<the unpacked source>
#     [SUBDIR path]                 where inside the source the build files are
#     [DEPENDS NAME...]             libraries built before it (found in the same prefix)
#     LIBRARIES libx.a...           what it installs in lib/, in link order
#     [INCLUDE_DIRS dir...])        folders under include/ to add besides include/ itself
#
# gives the imported target third_party::NAME (include folders, libraries, dependencies) and
# builds it at build time, in parallel with everything else the build does. Everything lives in
# <build>/third_party/: source/PACKAGE (unpacked once; its Debian version in .debian-version),
# build/NAME, and the shared install prefix TSUMUGI_THIRD_PARTY_PREFIX (lib/, include/, and
# versions.txt, one "NAME PACKAGE VERSION" line a library). A library whose steps are done is not
# built again in the same build tree; deleting the tree starts over.
include_guard(GLOBAL)
include(ExternalProject)

set(TSUMUGI_THIRD_PARTY_DIR ${CMAKE_BINARY_DIR}/third_party)
set(TSUMUGI_THIRD_PARTY_PREFIX ${TSUMUGI_THIRD_PARTY_DIR}/install)
file(MAKE_DIRECTORY ${TSUMUGI_THIRD_PARTY_PREFIX}/include ${TSUMUGI_THIRD_PARTY_PREFIX}/lib
     ${TSUMUGI_THIRD_PARTY_PREFIX}/versions)

if(TSUMUGI_TARGET STREQUAL "web")
  set(TSUMUGI_TARGET_HOST wasm32-unknown-emscripten)
  set(tsumugi_configure_launcher emconfigure)
elseif(TSUMUGI_TARGET STREQUAL "windows")
  set(TSUMUGI_TARGET_HOST x86_64-w64-mingw32)
  set(tsumugi_configure_launcher)
else()
  message(FATAL_ERROR "third_party.cmake: unknown TSUMUGI_TARGET '${TSUMUGI_TARGET}'")
endif()
set(tsumugi_env ${CMAKE_COMMAND} -E env ${TSUMUGI_TARGET_ENV})
set(tsumugi_debian_source ${CMAKE_CURRENT_LIST_DIR}/../scripts/debian-source.sh)
set(tsumugi_record_version ${CMAKE_CURRENT_LIST_DIR}/third_party/record_version.cmake)

function(tsumugi_debian_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "PACKAGE;SUBDIR" "CMAKE;CONFIGURE;PLAIN_CONFIGURE;OWN_CMAKE;DEPENDS;LIBRARIES;INCLUDE_DIRS")
  set(prefix ${TSUMUGI_THIRD_PARTY_PREFIX})
  set(source ${TSUMUGI_THIRD_PARTY_DIR}/source/${arg_PACKAGE})
  set(build ${TSUMUGI_THIRD_PARTY_DIR}/build/${name})
  set(build_files ${source})
  if(arg_SUBDIR)
    set(build_files ${source}/${arg_SUBDIR})
  endif()
  set(cmake_common
    -DCMAKE_TOOLCHAIN_FILE=${CMAKE_TOOLCHAIN_FILE} -DCMAKE_BUILD_TYPE=Release
    -DCMAKE_INSTALL_PREFIX=${prefix} -DCMAKE_PREFIX_PATH=${prefix} -DCMAKE_FIND_ROOT_PATH=${prefix}
    -DCMAKE_INSTALL_LIBDIR=lib -DBUILD_SHARED_LIBS=OFF -DCMAKE_POSITION_INDEPENDENT_CODE=OFF
    -DCMAKE_POLICY_DEFAULT_CMP0074=NEW -Wno-dev)
  # A configure step runs again when its arguments change: it starts from a clean cache.
  set(fresh ${CMAKE_COMMAND} -E rm -f ${build}/CMakeCache.txt COMMAND)
  # Under make the libraries' own makes share the build's job slots ($(MAKE) passes them on).
  if(CMAKE_GENERATOR MATCHES "Make")
    set(sub_make ${tsumugi_env} $(MAKE) -C ${build})
  else()
    set(sub_make ${tsumugi_env} ${CMAKE_COMMAND} --build ${build})
  endif()
  if(DEFINED arg_CMAKE)
    set(configure ${fresh} ${tsumugi_env} ${CMAKE_COMMAND} -S ${build_files} -B ${build} -G ${CMAKE_GENERATOR}
        ${cmake_common} ${arg_CMAKE})
    set(make ${sub_make})
    set(install ${tsumugi_env} ${CMAKE_COMMAND} --install ${build})
  elseif(DEFINED arg_OWN_CMAKE)
    list(POP_FRONT arg_OWN_CMAKE own_dir)
    set(configure ${fresh} ${tsumugi_env} ${CMAKE_COMMAND} -S ${own_dir} -B ${build} -G ${CMAKE_GENERATOR}
        ${cmake_common} -DSOURCE=${build_files} ${arg_OWN_CMAKE})
    set(make ${sub_make})
    set(install ${tsumugi_env} ${CMAKE_COMMAND} --install ${build})
  else()
    # ./configure runs in the build folder (out of the source tree).
    if(DEFINED arg_PLAIN_CONFIGURE)
      set(configure_args --prefix=${prefix} ${arg_PLAIN_CONFIGURE})
    else()
      set(configure_args --host=${TSUMUGI_TARGET_HOST} --prefix=${prefix} --libdir=${prefix}/lib
          --disable-shared --enable-static ${arg_CONFIGURE})
    endif()
    set(configure ${CMAKE_COMMAND} -E chdir ${build} ${tsumugi_env} ${tsumugi_configure_launcher}
        ${build_files}/configure ${configure_args})
    set(make ${tsumugi_env} $(MAKE) -C ${build})
    set(install ${tsumugi_env} ${CMAKE_MAKE_PROGRAM} -C ${build} install)
  endif()
  set(depends)
  foreach(d ${arg_DEPENDS})
    list(APPEND depends third_party_${d})
  endforeach()
  set(byproducts)
  foreach(lib ${arg_LIBRARIES})
    list(APPEND byproducts ${prefix}/lib/${lib})
  endforeach()
  ExternalProject_Add(third_party_${name}
    PREFIX ${TSUMUGI_THIRD_PARTY_DIR}
    STAMP_DIR ${TSUMUGI_THIRD_PARTY_DIR}/stamp/${name}
    TMP_DIR ${TSUMUGI_THIRD_PARTY_DIR}/tmp/${name}
    SOURCE_DIR ${source}
    BINARY_DIR ${build}
    DOWNLOAD_COMMAND bash ${tsumugi_debian_source} ${arg_PACKAGE} ${source}
    UPDATE_COMMAND ""
    PATCH_COMMAND ""
    CONFIGURE_COMMAND ${configure}
    BUILD_COMMAND ${make}
    INSTALL_COMMAND ${install}
      COMMAND ${CMAKE_COMMAND} -DNAME=${name} -DPACKAGE=${arg_PACKAGE} -DSOURCE=${source} -DPREFIX=${prefix}
              -P ${tsumugi_record_version}
    DEPENDS ${depends}
    BUILD_BYPRODUCTS ${byproducts}
    # The build step is not logged: a logged step runs in a script, where $(MAKE) means nothing.
    LOG_DOWNLOAD ON LOG_CONFIGURE ON LOG_INSTALL ON LOG_OUTPUT_ON_FAILURE ON)

  add_library(third_party_${name}_libs INTERFACE)
  add_library(third_party::${name} ALIAS third_party_${name}_libs)
  set(dirs ${prefix}/include)
  foreach(d ${arg_INCLUDE_DIRS})
    list(APPEND dirs ${prefix}/include/${d})
    file(MAKE_DIRECTORY ${prefix}/include/${d})
  endforeach()
  target_include_directories(third_party_${name}_libs SYSTEM INTERFACE ${dirs})
  target_link_libraries(third_party_${name}_libs INTERFACE ${byproducts})
  foreach(d ${arg_DEPENDS})
    target_link_libraries(third_party_${name}_libs INTERFACE third_party::${d})
  endforeach()
  add_dependencies(third_party_${name}_libs third_party_${name})
endfunction()
