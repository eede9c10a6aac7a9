# The Linux desktop's view of the program: a launcher on PATH, the menu entry,
# the icon theme and the software centres' metainfo.

# A relative link, so the layout works under any prefix and in the .deb. It is
# made in the build folder and installed as a link.
set(launcher ${CMAKE_CURRENT_BINARY_DIR}/orvelle-art-viewer)
cmake_path(RELATIVE_PATH CMAKE_INSTALL_FULL_LIBDIR BASE_DIRECTORY ${CMAKE_INSTALL_FULL_BINDIR}
  OUTPUT_VARIABLE libdir_from_bindir)
file(CREATE_LINK ${libdir_from_bindir}/orvelle-art-viewer/orvelle-art-viewer ${launcher} SYMBOLIC)
install(FILES ${launcher} DESTINATION ${CMAKE_INSTALL_BINDIR})

install(FILES ${ORVELLE_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${ORVELLE_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size IN LISTS ORVELLE_ICON_SIZES)
  install(FILES ${CMAKE_SOURCE_DIR}/assets/icon/icon-${size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
    RENAME ${ORVELLE_APP_ID}.png)
endforeach()
