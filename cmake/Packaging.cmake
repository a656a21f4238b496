# Installation in the standard directories and a Debian package built by CPack.
include(GNUInstallDirs)

install(TARGETS zanbarud RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(TARGET zanbarud_print)
  install(TARGETS zanbarud_print LIBRARY DESTINATION ${ZANBARUD_PRINT_MODULE_INSTALL_DIR})
endif()
install(FILES ${PROJECT_SOURCE_DIR}/resources/desktop/${ZANBARUD_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/resources/desktop/${ZANBARUD_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Debian installs manual pages and changelogs compressed, without a time stamp inside (gzip -n), so that
# two builds of the same sources give the same package.
find_program(GZIP gzip REQUIRED)
function(zanbarud_gzipped source name)
  set(copy ${CMAKE_BINARY_DIR}/packaging/${name})
  add_custom_command(OUTPUT ${copy}.gz
                     COMMAND ${CMAKE_COMMAND} -E copy ${source} ${copy}
                     COMMAND ${GZIP} -9nf ${copy}
                     DEPENDS ${source} VERBATIM)
  set(ZANBARUD_GZIPPED ${ZANBARUD_GZIPPED} ${copy}.gz PARENT_SCOPE)
endfunction()
zanbarud_gzipped(${PROJECT_SOURCE_DIR}/resources/desktop/zanbarud.1 zanbarud.1)
zanbarud_gzipped(${PROJECT_SOURCE_DIR}/resources/debian/changelog changelog)
add_custom_target(zanbarud_packaging_files ALL DEPENDS ${ZANBARUD_GZIPPED})
install(FILES ${CMAKE_BINARY_DIR}/packaging/zanbarud.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${CMAKE_BINARY_DIR}/packaging/changelog.gz ${PROJECT_SOURCE_DIR}/resources/debian/copyright
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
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
# The extended description, one line of the control file each (under 80 columns).
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
       "Zanbarud shows the salary scales of Saudi government employees built into"
       "it: the civil service, education, health, military and judiciary sectors"
       "and several other cadres. For a rank it lists every annual step with its"
       "basic and net salary and breaks down the selected step; eight calculators"
       "follow the selection (mandate, settlement, pension, gratuity, overtime,"
       "percentages, a single addition or deduction, and leave compensation)."
       "The window is in Arabic, right to left; a command line prints the same"
       "figures as text or JSON."
       ""
       "The scales, allowances and rates are those of the program's version 4.1,"
       "with a cost-of-living allowance of 5, 10 or 15 % by Hijri year; today's"
       "official figures may differ.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "misc")
# The shared libraries the program links decide most dependencies (the X11 platform plugin comes with
# libqt6gui6); the fonts are needed to draw Arabic the same way everywhere, and Qt's translations to give
# its own boxes and dialogs Arabic texts.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-noto-core, fonts-noto-ui-core, qt6-translations-l10n")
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
  add_test(NAME Packaging.InstallDepsAsksForWhatATaskNeeds
           COMMAND ${PROJECT_SOURCE_DIR}/tests/packaging/install_deps_test.sh)
  add_test(NAME Packaging.DebianPackageInstallsAndRuns
           COMMAND ${PROJECT_SOURCE_DIR}/tests/packaging/package_test.sh ${CMAKE_BINARY_DIR})
  set_tests_properties(Packaging.DebianPackageInstallsAndRuns PROPERTIES TIMEOUT 300 RUN_SERIAL TRUE)
endif()
