# The programs with what a Linux desktop expects of them: a menu entry, the
# icon in the hicolor theme, AppStream metadata, manual pages and the guide.
set(app_id ${VELKARO_APP_ID})
set(doc_dir ${CMAKE_INSTALL_DATAROOTDIR}/doc/velkaro)

# The changelog and the AppStream releases are histories written by hand, each
# entry with its date and notes; a new version needs a new entry in both.
file(STRINGS debian/changelog changelog_top LIMIT_COUNT 1)
string(FIND "${changelog_top}" "velkaro (${PROJECT_VERSION}) " changelog_at)
file(READ ${app_id}.metainfo.xml metainfo)
string(FIND "${metainfo}" "<release version=\"${PROJECT_VERSION}\"" metainfo_at)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS debian/changelog ${app_id}.metainfo.xml)
if(NOT changelog_at EQUAL 0 OR metainfo_at EQUAL -1)
  message(FATAL_ERROR "Version ${PROJECT_VERSION} needs its entry at the top of packaging/debian/changelog "
                      "and a <release> in packaging/${app_id}.metainfo.xml")
endif()

find_program(VELKARO_HELP2MAN help2man REQUIRED)
find_program(VELKARO_GZIP gzip REQUIRED)

# The date help2man writes into the manual page: SOURCE_DATE_EPOCH as the
# build was configured (tools/package sets it from the commit), otherwise the
# date of the version's changelog entry, as Debian's own package builds do.
# Never the day of the build, so that a rebuild gives the same page; in the
# command line, so that a new date remakes the page.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(man_page_epoch $ENV{SOURCE_DATE_EPOCH})
else()
  execute_process(
    COMMAND dpkg-parsechangelog -l ${CMAKE_CURRENT_SOURCE_DIR}/debian/changelog -S Timestamp
    OUTPUT_VARIABLE man_page_epoch OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
endif()

install(TARGETS velkaro-convert RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# Manual pages and the changelog are installed compressed, without a time
# stamp in the gzip header, as Debian wants them.
set(man_pages ${CMAKE_CURRENT_BINARY_DIR}/velkaro-convert.1.gz)
add_custom_command(
  OUTPUT velkaro-convert.1.gz
  COMMAND ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${man_page_epoch} TZ=UTC LC_ALL=C.UTF-8
    ${VELKARO_HELP2MAN} --no-info --section=1
    "--name=turn a track list into a CD-TEXT text file or pack file"
    "--include=${CMAKE_CURRENT_SOURCE_DIR}/velkaro-convert.h2m"
    --output=velkaro-convert.1 $<TARGET_FILE:velkaro-convert>
  COMMAND ${VELKARO_GZIP} -9nf velkaro-convert.1
  DEPENDS velkaro-convert velkaro-convert.h2m
  COMMENT "Manual page of velkaro-convert from its --help"
  VERBATIM)
add_custom_command(
  OUTPUT changelog.gz
  COMMAND ${VELKARO_GZIP} -9nc ${CMAKE_CURRENT_SOURCE_DIR}/debian/changelog > changelog.gz
  DEPENDS debian/changelog)

if(TARGET velkaro)
  install(TARGETS velkaro RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${app_id}.desktop DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/applications)
  install(FILES ${app_id}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/metainfo)
  # Every size that artwork/draw_icons.py draws, named velkaro-SIZE.png.
  file(GLOB icons ${PROJECT_SOURCE_DIR}/artwork/hicolor/velkaro-*.png)
  foreach(icon IN LISTS icons)
    string(REGEX MATCH "([0-9]+)\\.png$" _ ${icon})
    install(FILES ${icon}
      DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/${CMAKE_MATCH_1}x${CMAKE_MATCH_1}/apps
      RENAME ${app_id}.png)
  endforeach()
  configure_file(velkaro.1.in velkaro.1 @ONLY)
  add_custom_command(
    OUTPUT velkaro.1.gz
    COMMAND ${VELKARO_GZIP} -9nkf velkaro.1
    DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/velkaro.1)
  list(APPEND man_pages ${CMAKE_CURRENT_BINARY_DIR}/velkaro.1.gz)
endif()

add_custom_target(velkaro_package_files ALL DEPENDS ${man_pages} changelog.gz)
install(FILES ${man_pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES
  ${PROJECT_SOURCE_DIR}/docs/guide.md
  ${PROJECT_SOURCE_DIR}/docs/screenshot.png
  debian/copyright
  ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz
  DESTINATION ${doc_dir})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_DESCRIPTION
  "Velkaro turns a track list pasted from anywhere, one track per line such as
'1. Title / Artist', into the CD-TEXT text file that a Windows CD-writing
application imports: the title and artist of the disc and of every track,
in code page 932 (Shift-JIS), Japanese included. The package holds the
window (velkaro) and the command-line converter (velkaro-convert).")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION sound)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window's design asks for the IPA fonts; Qt's Japanese texts for its
# standard dialogs come from the translations package.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont-gothic, fonts-ipafont-mincho, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
