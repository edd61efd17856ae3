# The Debian package (cpack -G DEB, see scripts/paket): what cmake --install
# puts under /usr, with the dependencies that dpkg-shlibdeps finds in the
# program and the packages it loads at run time on top.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME oplin)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Das Oplin-Team <oplin@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "solver for a nine-card edge-matching puzzle")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# The desktop entry is written at install time for the final prefix: install
# into a staging folder by DESTDIR, so that /usr is the prefix then.
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# cpack packs what is built (scripts/paket builds the program first) instead
# of building every test and benchmark before; cmake --install never builds.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Not "games": that section wants the program in /usr/games, and it lives in
# /usr/bin like that of cmake --install.
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded by Qt at run time, so not seen by dpkg-shlibdeps: the German texts of
# Qt's dialogs and the platform plugins that show the window.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-translations-l10n, qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# CPack writes the summary above it and indents every line.
string(CONCAT CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "Oplin Puzzle lays nine square cards on a 3 x 3 field. Each side of a card\n"
  "shows the head or the foot of one of four figures; two touching sides fit\n"
  "when they show the same figure with opposite halves. The cards are swapped\n"
  "and turned with the mouse, or one of four searches looks for a solution: a\n"
  "brute force over every arrangement, a recursive backtracking and two random\n"
  "searches. Other card sets are loaded from JSON files, and a search runs\n"
  "without a window from the command line. The program speaks German or\n"
  "English.")
include(CPack)
