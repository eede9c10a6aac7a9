# libopenmpt and SDL2 as the targets orvelle::openmpt and orvelle::sdl2.
# A static build (the default with MinGW, whose Windows program carries every
# library) links each with the libraries its static form needs: libopenmpt's
# from the private list of its pkg-config file, SDL2's from its static CMake
# target.
if(MINGW)
  set(orvelle_static_default ON)
else()
  set(orvelle_static_default OFF)
endif()
option(ORVELLE_STATIC_LIBRARIES "Link libopenmpt and SDL2 as static libraries" ${orvelle_static_default})

find_package(PkgConfig REQUIRED)
pkg_check_modules(OPENMPT REQUIRED IMPORTED_TARGET libopenmpt)
find_package(SDL2 CONFIG REQUIRED)

add_library(orvelle::openmpt INTERFACE IMPORTED)
add_library(orvelle::sdl2 INTERFACE IMPORTED)
if(ORVELLE_STATIC_LIBRARIES)
  target_include_directories(orvelle::openmpt INTERFACE ${OPENMPT_STATIC_INCLUDE_DIRS})
  target_compile_options(orvelle::openmpt INTERFACE ${OPENMPT_STATIC_CFLAGS_OTHER})
  target_link_directories(orvelle::openmpt INTERFACE ${OPENMPT_STATIC_LIBRARY_DIRS})
  target_link_libraries(orvelle::openmpt INTERFACE ${OPENMPT_STATIC_LIBRARIES})
  target_link_libraries(orvelle::sdl2 INTERFACE SDL2::SDL2-static)
else()
  target_link_libraries(orvelle::openmpt INTERFACE PkgConfig::OPENMPT)
  target_link_libraries(orvelle::sdl2 INTERFACE SDL2::SDL2)
endif()
