# The Qt-free core of the viewer, listed once: the art text (loading, the
# SAUCE cut, the line rule, the line index), file reading, and the XM layout
# check. The libraries in art/ and platform/ are built from these lists, the
# fuzz targets compile them alone, and scripts/check-windows.sh builds them
# for Windows. Paths are relative to the source root.
#
# Run as a script, it prints the sources of the Windows build, one a line:
#   cmake -DPRINT=windows -P cmake/QtFreeSources.cmake

set(ORVELLE_ARTTEXT_SOURCES art/artlines.cpp art/arttext.cpp art/linejoiner.cpp art/sauce.cpp)
set(ORVELLE_FILES_SOURCES platform/regularfile.cpp)
set(ORVELLE_FILES_POSIX_SOURCES platform/posix/regularfile.cpp)
set(ORVELLE_FILES_WIN32_SOURCES platform/win32/regularfile.cpp)
set(ORVELLE_XMLAYOUT_SOURCES music/xmlayout.cpp)

# orvelle_qt_free_sources(OUT LIST...): the named lists' sources as full paths.
function(orvelle_qt_free_sources out)
  set(paths)
  foreach(list IN LISTS ARGN)
    list(TRANSFORM ${list} PREPEND ${CMAKE_SOURCE_DIR}/ OUTPUT_VARIABLE full)
    list(APPEND paths ${full})
  endforeach()
  set(${out} ${paths} PARENT_SCOPE)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE AND PRINT STREQUAL "windows")
  foreach(source IN LISTS ORVELLE_FILES_SOURCES ORVELLE_FILES_WIN32_SOURCES ORVELLE_ARTTEXT_SOURCES
                          ORVELLE_XMLAYOUT_SOURCES)
    execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${source}")
  endforeach()
endif()
