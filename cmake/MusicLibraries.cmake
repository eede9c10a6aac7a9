# libopenmpt and SDL2 as the targets orvelle::openmpt and orvelle::sdl2.
# A static build (ORVELLE_STATIC) links each with the libraries its static
# form needs: libopenmpt's from the private list of its pkg-config file,
# SDL2's from its static CMake target.

find_package(PkgConfig REQUIRED)
pkg_check_modules(OPENMPT REQUIRED IMPORTED_TARGET libopenmpt)
find_package(SDL2 CONFIG REQUIRED)

add_library(orvelle::openmpt INTERFACE IMPORTED)
add_library(orvelle::sdl2 INTERFACE IMPORTED)
if(ORVELLE_STATIC)
  target_include_directories(orvelle::openmpt INTERFACE ${OPENMPT_STATIC_INCLUDE_DIRS})
  target_compile_options(orvelle::openmpt INTERFACE ${OPENMPT_STATIC_CFLAGS_OTHER})
  target_link_directories(orvelle::openmpt INTERFACE ${OPENMPT_STATIC_LIBRARY_DIRS})
  target_link_libraries(orvelle::openmpt INTERFACE ${OPENMPT_STATIC_LIBRARIES})
  target_link_libraries(orvelle::sdl2 INTERFACE SDL2::SDL2-static)
else()
  target_link_libraries(orvelle::openmpt INTERFACE PkgConfig::OPENMPT)
  target_link_libraries(orvelle::sdl2 INTERFACE SDL2::SDL2)
endif()
