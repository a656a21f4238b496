# Installation in the standard directories and a Debian package built by CPack.
include(GNUInstallDirs)

install(TARGETS zanbarud RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_SOURCE_DIR}/resources/desktop/${ZANBARUD_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/resources/desktop/${ZANBARUD_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PROJECT_SOURCE_DIR}/resources/desktop/zanbarud.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/zanbarud.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size 48 64 128 256)
  install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/hicolor/${size}x${size}/apps/zanbarud.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "zanbarud")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_CONTACT "The Zanbarud project <feedback@zanbarud.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Salary scale calculator for Saudi government employees")
set(CPACK_PACKAGE_DESCRIPTION
    "Shows the built-in Saudi government salary scales, the breakdown of a step and eight pay calculators, in Arabic, right to left.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "misc")
# The shared libraries the program links decide most dependencies; the fonts are needed to draw Arabic
# the same way everywhere, the platform plugins to open a window at all, and Qt's translations to give its
# own boxes and dialogs Arabic texts.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-noto-core, fonts-noto-ui-core, qt6-qpa-plugins, qt6-translations-l10n")
set(CPACK_STRIP_FILES ON)
include(CPack)

if(ZANBARUD_BUILD_TESTS AND NOT ZANBARUD_SANITIZE)
  find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
  find_program(APPSTREAMCLI appstreamcli)
  if(DESKTOP_FILE_VALIDATE)
    add_test(NAME Packaging.DesktopEntryValidates
             COMMAND ${DESKTOP_FILE_VALIDATE} ${PROJECT_SOURCE_DIR}/resources/desktop/${ZANBARUD_APP_ID}.desktop)
  endif()
  if(APPSTREAMCLI)
    add_test(NAME Packaging.MetainfoValidates
             COMMAND ${APPSTREAMCLI} validate --no-net
                     ${PROJECT_SOURCE_DIR}/resources/desktop/${ZANBARUD_APP_ID}.metainfo.xml)
  endif()
  add_test(NAME Packaging.DebianPackageInstallsAndRuns
           COMMAND ${PROJECT_SOURCE_DIR}/tests/packaging/package_test.sh ${CMAKE_BINARY_DIR})
  set_tests_properties(Packaging.DebianPackageInstallsAndRuns PROPERTIES TIMEOUT 300 RUN_SERIAL TRUE)
endif()
