# The program icon's sizes, read from the pictures tools/make_artwork.py draws
# (assets/icon/icon-N.png): ORVELLE_ICON_SIZES, smallest first. The built-in
# resources, the window icon (through "assets/iconsizes.h"), the install rules
# and the install test all take the sizes from here.
file(GLOB icon_pictures RELATIVE ${CMAKE_CURRENT_LIST_DIR}/../assets/icon CONFIGURE_DEPENDS
  ${CMAKE_CURRENT_LIST_DIR}/../assets/icon/icon-*.png)
set(ORVELLE_ICON_SIZES)
foreach(picture IN LISTS icon_pictures)
  if(picture MATCHES "^icon-([0-9]+)\\.png$")
    list(APPEND ORVELLE_ICON_SIZES ${CMAKE_MATCH_1})
  endif()
endforeach()
list(SORT ORVELLE_ICON_SIZES COMPARE NATURAL)
if(NOT ORVELLE_ICON_SIZES)
  message(FATAL_ERROR "no program icon in assets/icon: run tools/make_artwork.py")
endif()
