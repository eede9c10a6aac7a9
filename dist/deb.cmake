# `cpack -G DEB` in a build folder packages the install layout under /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME orvelle-art-viewer)
set(CPACK_PACKAGE_VENDOR "The ${ORVELLE_PRODUCT_NAME} developers")
set(CPACK_PACKAGE_CONTACT "${CPACK_PACKAGE_VENDOR} <maintainers@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "viewer for the Quillfen Art Pack 01")
set(CPACK_PACKAGE_DESCRIPTION "A skinned desktop viewer that presents the Quillfen Art Pack 01: a splash
animation, then a window whose hotspots open each artist's text art, shown
byte for byte with code page 437 glyphs, while the pack's XM module plays.
The pack comes with the program.")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://example.org/orvelle)
# Depends is computed from the libraries the program links (dpkg-shlibdeps);
# Qt's X11 plugin, which X11 and XWayland sessions use, comes with them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# On a Wayland session the viewer goes through XWayland, where its windows
# place themselves exactly; without XWayland it needs Qt's Wayland plugin.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xwayland, qt6-wayland")

include(CPack)
