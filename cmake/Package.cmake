# `cpack -G DEB` (or `./backlot.sh package`): a Debian package of what `cmake --install` puts in place.
set(CPACK_PACKAGE_NAME backlot)
set(CPACK_PACKAGE_VENDOR "Backlot developers")
set(CPACK_PACKAGE_CONTACT "Backlot developers <dev@backlot.io>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "film-studio management game")
set(CPACK_PACKAGE_DESCRIPTION "Found a film studio, write or buy scripts, hire writers, directors and
actors, film, market and release movies, and compete week by week with rival studios at the box
office and at the award shows. Includes backlot-sim, the game without a window.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The shared libraries come from the binaries themselves (dpkg-shlibdeps).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The QML modules the views import are loaded at run time, so dpkg-shlibdeps cannot see them: at
# package time DebianQmlDepends.cmake lists our imports with qmlimportscanner and adds the packages
# that own those modules.
if(BACKLOT_BUILD_UI)
  get_target_property(CPACK_BACKLOT_QMLIMPORTSCANNER Qt6::qmlimportscanner IMPORTED_LOCATION)
  set(CPACK_BACKLOT_QML_DIR ${CMAKE_SOURCE_DIR}/src/ui/qml)
  set(CPACK_BACKLOT_QT_QML_DIR ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_QML})
  set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_SOURCE_DIR}/cmake/DebianQmlDepends.cmake)
  # Studio logos and the window ask fontconfig for these families by name; without them the game
  # still runs with substitute fonts, hence a recommendation.
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "fonts-dejavu-core, fonts-lobster, fonts-liberation, fonts-cantarell, fonts-urw-base35")
endif()
include(CPack)
