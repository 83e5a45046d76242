# cmake -DNAME= -DPACKAGE= -DSOURCE= -DPREFIX= -P record_version.cmake: records the Debian version of
# a third-party library just installed, and rewrites PREFIX/versions.txt from every record.
file(READ ${SOURCE}/.debian-version version)
string(STRIP "${version}" version)
file(WRITE ${PREFIX}/versions/${NAME} "${NAME} ${PACKAGE} ${version}\n")
file(GLOB records ${PREFIX}/versions/*)
list(SORT records)
set(all "")
foreach(r ${records})
  file(READ ${r} line)
  string(APPEND all "${line}")
endforeach()
file(WRITE ${PREFIX}/versions.txt "${all}")
