# The pack's artists come from one file, pack/artists.tsv: a header line, then
# one artist per line (left to right as the hotspots stand), tab-separated:
#   folder  menu_name  display_name  style
# The pack folder layout, the viewer's hotspot table and the generators in
# tools/ all read it.
#
#   orvelle_read_pack_artists()
#       sets PACK_ARTIST_FOLDERS in the caller's scope.
#   orvelle_write_pack_artists_header(OUT_FILE)
#       writes a C++ header with packArtists[], rewritten only when it changes.

cmake_path(SET ORVELLE_PACK_ARTISTS_FILE NORMALIZE "${CMAKE_CURRENT_LIST_DIR}/../pack/artists.tsv")

# Reads the file into the lists _folders, _menu_names and _display_names in
# the caller's scope, stopping the configure with the line at fault.
function(_orvelle_parse_pack_artists)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${ORVELLE_PACK_ARTISTS_FILE}")
  file(READ "${ORVELLE_PACK_ARTISTS_FILE}" text)
  if(text MATCHES "[;\\\\\"\r]")
    message(FATAL_ERROR "${ORVELLE_PACK_ARTISTS_FILE}: ';', '\\', '\"' and CR are not allowed")
  endif()
  string(REGEX REPLACE "\n$" "" text "${text}")
  string(REPLACE "\n" ";" lines "${text}")
  list(POP_FRONT lines header)
  if(NOT header STREQUAL "folder\tmenu_name\tdisplay_name\tstyle")
    message(FATAL_ERROR "${ORVELLE_PACK_ARTISTS_FILE}: the first line must be the header "
      "folder<tab>menu_name<tab>display_name<tab>style")
  endif()
  set(folders)
  set(menu_names)
  set(display_names)
  set(number 1)
  foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    if(NOT line MATCHES "^([a-z0-9-]+)\t([^\t]+)\t([^\t]*)\t([^\t]*)$")
      message(FATAL_ERROR "${ORVELLE_PACK_ARTISTS_FILE}:${number}: want a lower-case folder, "
        "a menu name, a display name (may be empty) and a style, tab-separated")
    endif()
    list(APPEND folders "${CMAKE_MATCH_1}")
    list(APPEND menu_names "${CMAKE_MATCH_2}")
    # A bracketed placeholder keeps an empty display name a list element.
    list(APPEND display_names "[${CMAKE_MATCH_3}]")
  endforeach()
  set(_folders "${folders}" PARENT_SCOPE)
  set(_menu_names "${menu_names}" PARENT_SCOPE)
  set(_display_names "${display_names}" PARENT_SCOPE)
endfunction()

function(orvelle_read_pack_artists)
  _orvelle_parse_pack_artists()
  set(PACK_ARTIST_FOLDERS "${_folders}" PARENT_SCOPE)
endfunction()

function(orvelle_write_pack_artists_header OUT_FILE)
  _orvelle_parse_pack_artists()
  set(rows)
  foreach(folder menu_name display_name IN ZIP_LISTS _folders _menu_names _display_names)
    string(REGEX REPLACE "^\\[(.*)\\]$" "\\1" display_name "${display_name}")
    string(APPEND rows "    {\"${folder}\", \"${menu_name}\", \"${display_name}\"},\n")
  endforeach()
  file(CONFIGURE OUTPUT "${OUT_FILE}" @ONLY CONTENT [=[
// Generated from pack/artists.tsv by cmake/PackArtists.cmake: edit that file, not this one.
#pragma once

// One artist hotspot of the skin.
struct PackArtist {
    const char* folder;       // lower-case folder in the pack
    const char* menuName;     // the name the hotspot hands to the menu code
    const char* displayName;  // shown instead of menuName when not empty
};

// Left to right across the skin. The skin's table of artist hotspots
// (mainwindow/design.h) checks at compile time that it has one per artist.
inline constexpr PackArtist packArtists[] = {
@rows@};
inline constexpr int packArtistCount = static_cast<int>(sizeof packArtists / sizeof packArtists[0]);
]=])
endfunction()
