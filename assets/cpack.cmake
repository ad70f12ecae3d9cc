# The Debian package, made by `cpack -G DEB` from the same install rules as `cmake --install`.
set(CPACK_PACKAGE_NAME quarnix)
set(CPACK_PACKAGE_VENDOR "The Quarnix developers")
set(CPACK_PACKAGE_CONTACT "The Quarnix developers <developers@quarnix.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "tile-matching game on an eight by eight board")
set(CPACK_PACKAGE_INSTALL_DIRECTORY quarnix)
# The package installs under the prefix the build was configured with (scripts/package: /usr),
# where its menu entry looks for the launcher.
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
# Debian's name for this machine's architecture (amd64, arm64, ...).
execute_process(COMMAND dpkg --print-architecture OUTPUT_VARIABLE QUARNIX_DEB_ARCH
                OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE dpkgstatus ERROR_QUIET)
if(NOT dpkgstatus EQUAL 0)
  set(QUARNIX_DEB_ARCH ${CMAKE_SYSTEM_PROCESSOR}) # no dpkg: the package is then not built here
endif()
set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${QUARNIX_DEB_ARCH})
set(CPACK_PACKAGE_FILE_NAME quarnix_${PROJECT_VERSION}_${QUARNIX_DEB_ARCH})

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "fonts-comic-neue, fonts-urw-base35, fonts-noto-cjk, qt6-translations-l10n, qt6-wayland")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://quarnix.org/")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# CPack puts the synopsis first and indents these lines; the empty line parts the paragraphs.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Quarnix is a single-player tile-matching game. The board holds picture tiles
of seven kinds. Click a tile, then one of its neighbours: the two slide past
each other, and any line of three or more equal tiles vanishes for ten points
a tile. The tiles above fall, new ones slide in from the top, and cascades
score again until the board is settled.

New Game deals a fresh board at any time; the high-score window lists the
five entries of the game's score table.")
include(CPack)
