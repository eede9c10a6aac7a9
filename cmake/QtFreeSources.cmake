# The Qt-free core of the viewer, listed once: the art text (loading, the
# SAUCE cut, the line rule, the line index), file reading and the memory
# available, and the XM layout check. The libraries in art/ and platform/ are built from these lists (and
# tested for Windows through them, tests/windows/core/), and the fuzz targets
# compile them alone. Paths are relative to the source root.

set(ORVELLE_ARTTEXT_SOURCES art/artlines.cpp art/arttext.cpp art/linejoiner.cpp art/sauce.cpp)
set(ORVELLE_FILES_SOURCES platform/regularfile.cpp)
set(ORVELLE_FILES_POSIX_SOURCES platform/posix/regularfile.cpp platform/posix/systemmemory.cpp)
set(ORVELLE_FILES_WIN32_SOURCES platform/win32/regularfile.cpp platform/win32/systemmemory.cpp)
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
