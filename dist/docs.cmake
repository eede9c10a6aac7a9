# The manual page and the changelog, installed compressed (gzip -9n, as
# Debian's packages carry them).
find_program(ORVELLE_GZIP gzip REQUIRED)

# The changelog's newest entry names the version the build makes.
file(STRINGS ${CMAKE_CURRENT_SOURCE_DIR}/debian/changelog newest LIMIT_COUNT 1)
if(NOT newest MATCHES "^orvelle-art-viewer \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "dist/debian/changelog starts with '${newest}': add an entry for version ${PROJECT_VERSION}")
endif()

# orvelle_gzipped(SOURCE OUTPUT): OUTPUT (NAME.gz) is SOURCE compressed,
# remade when SOURCE changes; NAME is a copy, which gzip replaces.
function(orvelle_gzipped source output)
  string(REGEX REPLACE "\\.gz$" "" copy ${output})
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${copy}
    COMMAND ${ORVELLE_GZIP} -9nf ${copy}
    DEPENDS ${source} VERBATIM)
endfunction()

set(manual ${CMAKE_CURRENT_BINARY_DIR}/orvelle-art-viewer.1.gz)
set(changelog ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz)
orvelle_gzipped(${CMAKE_CURRENT_SOURCE_DIR}/orvelle-art-viewer.1 ${manual})
orvelle_gzipped(${CMAKE_CURRENT_SOURCE_DIR}/debian/changelog ${changelog})
add_custom_target(orvelle_docs ALL DEPENDS ${manual} ${changelog})
install(FILES ${manual} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${changelog} DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/orvelle-art-viewer)
