# The Linux desktop's view of the program: a launcher on PATH, the menu entry,
# the icon theme and the software centres' metainfo.

# A relative link, so the layout works under any prefix and in the .deb. It is
# made in the build folder and installed as a link.
set(launcher ${CMAKE_CURRENT_BINARY_DIR}/orvelle-art-viewer)
file(CREATE_LINK ../${program_folder}/orvelle-art-viewer ${launcher} SYMBOLIC)
install(FILES ${launcher} DESTINATION bin)

install(FILES ${ORVELLE_APP_ID}.desktop DESTINATION share/applications)
install(FILES ${ORVELLE_APP_ID}.metainfo.xml DESTINATION share/metainfo)
foreach(size IN LISTS ORVELLE_ICON_SIZES)
  install(FILES ${CMAKE_SOURCE_DIR}/assets/icon/icon-${size}.png
    DESTINATION share/icons/hicolor/${size}x${size}/apps
    RENAME ${ORVELLE_APP_ID}.png)
endforeach()
