# A portable zip: the programs, a read-me and the licence in one folder.
# Notepad shows the texts right in UTF-8 with a byte-order mark and CR LF.
configure_file(windows/README.txt.in README.txt @ONLY NEWLINE_STYLE CRLF)
configure_file(${PROJECT_SOURCE_DIR}/LICENSE LICENSE.txt @ONLY NEWLINE_STYLE CRLF)

install(TARGETS velkaro-convert RUNTIME DESTINATION .)
if(TARGET velkaro)
  install(TARGETS velkaro RUNTIME DESTINATION .)
endif()
install(FILES
  ${CMAKE_CURRENT_BINARY_DIR}/README.txt
  ${CMAKE_CURRENT_BINARY_DIR}/LICENSE.txt
  DESTINATION .)

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_FILE_NAME "velkaro-${PROJECT_VERSION}-windows-x64")
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_SOURCE_DIR}/windows/sorted_zip.cmake)
