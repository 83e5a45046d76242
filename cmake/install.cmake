# `cmake --install BUILD --prefix P` lays out the standard tree: the programs in bin/, the movie
# module in lib/tsumugi/, the desktop entry, its icon and the man pages under share/, and the
# demo under share/tsumugi/demo (which the engine offers when started with no game).
# `cpack -G DEB` in the build folder makes a .deb of the same tree whose dependencies on shared
# libraries dpkg-shlibdeps finds.
include(GNUInstallDirs)

set(tsumugi_programs tsumugi tsumugi-arc tsumugi-lint)
foreach(program tsumugi-debug tsumugi-new)
  if(TARGET ${program})
    list(APPEND tsumugi_programs ${program})
  endif()
endforeach()
install(TARGETS ${tsumugi_programs} RUNTIME DESTINATION bin)
# The engine's $ORIGIN/lib is for game bundles only (src/CMakeLists.txt).
install(CODE "file(RPATH_REMOVE FILE \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin/tsumugi\")")
# The engine looks for the module beside itself and in PREFIX/lib/tsumugi (program_folder.h).
install(TARGETS tsumugi_movie LIBRARY DESTINATION lib/tsumugi)

install(FILES ${PROJECT_SOURCE_DIR}/dist/linux/tsumugi.desktop DESTINATION share/applications)
install(FILES ${PROJECT_SOURCE_DIR}/dist/linux/tsumugi.svg DESTINATION share/icons/hicolor/scalable/apps)

# The man pages, made from docs/man/*.md at build time.
find_package(Python3 COMPONENTS Interpreter REQUIRED)
set(man_pages)
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/man)
foreach(page tsumugi.6 tsumugi-arc.1 tsumugi-lint.1 tsumugi-new.1)
  set(out ${PROJECT_BINARY_DIR}/man/${page})
  add_custom_command(OUTPUT ${out}
    COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/scripts/md2man.py
            ${PROJECT_SOURCE_DIR}/docs/man/${page}.md ${out} ${PROJECT_VERSION}
    DEPENDS ${PROJECT_SOURCE_DIR}/docs/man/${page}.md ${PROJECT_SOURCE_DIR}/scripts/md2man.py
    COMMENT "man page ${page}")
  list(APPEND man_pages ${out})
  string(REGEX REPLACE "^.*\\.([0-9])$" "\\1" section ${page})
  install(FILES ${out} DESTINATION ${CMAKE_INSTALL_MANDIR}/man${section})
endforeach()
add_custom_target(tsumugi_man_pages ALL DEPENDS ${man_pages})

if(TSUMUGI_DEMO)
  install(DIRECTORY ${PROJECT_BINARY_DIR}/demo/ DESTINATION share/tsumugi/demo
          PATTERN "save" EXCLUDE PATTERN "sys" EXCLUDE PATTERN "errorlog.txt" EXCLUDE)
endif()

set(CPACK_PACKAGE_NAME tsumugi)
set(CPACK_PACKAGE_VENDOR "The Tsumugi developers")
set(CPACK_PACKAGE_CONTACT "The Tsumugi developers <tsumugi@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "visual-novel engine, its tools and a demo game")
set(CPACK_PACKAGE_INSTALL_DIRECTORY tsumugi)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The story text and the dialogs are drawn with the IPA fonts.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont-gothic, fonts-ipafont-mincho")
set(CPACK_GENERATOR DEB)
include(CPack)
