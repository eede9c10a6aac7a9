# orvelle_require_e2e_tools()
# The end-to-end, install, AT-SPI, Wayland and Windows tests drive real
# programs. scripts/setup.sh holds the one list of the packages they come in;
# with ORVELLE_E2E on, a missing one stops the configure, naming its package,
# rather than failing tests later.
function(orvelle_require_e2e_tools)
  set(purposes test)
  if(ORVELLE_WINDOWS_BUILD)
    list(APPEND purposes windows)
  endif()
  find_program(dpkg_query dpkg-query NO_CACHE)
  if(NOT dpkg_query)
    message(WARNING "ORVELLE_E2E: the tests' tools are not checked on a system without dpkg "
      "(scripts/setup.sh lists them as Debian packages: ${purposes})")
    return()
  endif()
  execute_process(COMMAND bash ${CMAKE_SOURCE_DIR}/scripts/setup.sh --check ${purposes}
    OUTPUT_VARIABLE missing OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE lacking)
  if(lacking)
    list(JOIN purposes " " purposes)
    message(FATAL_ERROR "ORVELLE_E2E needs packages this machine lacks: ${missing}. "
      "scripts/setup.sh ${purposes} installs them; or configure with -DORVELLE_E2E=OFF for the unit and widget tests alone.")
  endif()
endfunction()
