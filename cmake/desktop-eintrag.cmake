# Part of cmake --install: writes the desktop entry with the program and the
# pictures' folder of this installation (the prefix may be given only now)
# and installs it. OPLIN_BINDIR, OPLIN_DATADIR, OPLIN_VORLAGE and
# OPLIN_EINTRAG are set by the install rules beforehand.
foreach(ordner OPLIN_BINDIR OPLIN_DATADIR)
  if(NOT IS_ABSOLUTE "${${ordner}}")
    set(${ordner} "${CMAKE_INSTALL_PREFIX}/${${ordner}}")
  endif()
endforeach()
set(OPLIN_PROGRAMM "${OPLIN_BINDIR}/oplin")
set(OPLIN_BILDER "${OPLIN_DATADIR}/oplin")
configure_file("${OPLIN_VORLAGE}" "${OPLIN_EINTRAG}" @ONLY)
file(INSTALL "${OPLIN_EINTRAG}" DESTINATION "${OPLIN_DATADIR}/applications")
