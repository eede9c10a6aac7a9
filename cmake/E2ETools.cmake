# orvelle_require_e2e_tools()
# The end-to-end, install, AT-SPI, Wayland and Windows tests drive real
# programs; with ORVELLE_E2E on, a missing one stops the configure, naming
# the program and its Debian package, rather than failing tests later.
function(orvelle_require_e2e_tools)
  # program, then the package that brings it.
  set(tools
    Xvfb xvfb  xauth xauth  xdotool xdotool  xwininfo x11-utils  xprop x11-utils  xrdb x11-xserver-utils
    convert imagemagick  compare imagemagick  identify imagemagick  import imagemagick
    desktop-file-validate desktop-file-utils  appstreamcli appstream  lintian lintian
    dpkg-shlibdeps dpkg-dev  dbus-run-session dbus  dbus-send dbus  at-spi-bus-launcher at-spi2-core
    weston weston  weston-screenshooter weston  Xwayland xwayland)
  if(ORVELLE_WINDOWS_BUILD)
    list(APPEND tools wine64 wine64)
  endif()
  set(missing "")
  while(tools)
    list(POP_FRONT tools program package)
    find_program(ORVELLE_TOOL_${program} ${program} PATHS /usr/libexec /usr/lib/wine NO_CACHE)
    if(NOT ORVELLE_TOOL_${program})
      list(APPEND missing "${program} (${package})")
    endif()
  endwhile()
  execute_process(COMMAND /usr/bin/python3 -c "import pyatspi" RESULT_VARIABLE no_pyatspi OUTPUT_QUIET ERROR_QUIET)
  if(no_pyatspi)
    list(APPEND missing "/usr/bin/python3's pyatspi (python3-pyatspi)")
  endif()
  if(missing)
    list(JOIN missing ", " missing)
    message(FATAL_ERROR "ORVELLE_E2E needs programs this machine lacks: ${missing}. "
      "scripts/setup.sh test installs them; or configure with -DORVELLE_E2E=OFF for the unit and widget tests alone.")
  endif()
endfunction()
