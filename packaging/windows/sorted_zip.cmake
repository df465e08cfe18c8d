# Run by CPack once it has made the zip: CPack adds the staged files in the
# order the file system lists them (one order on ext4, another on tmpfs), so
# the zip is written again with its entries sorted by name. Entry times come
# from SOURCE_DATE_EPOCH when it is set, as in the zip CPack wrote.
get_filename_component(stage_parent "${CPACK_TEMPORARY_DIRECTORY}" DIRECTORY)
file(GLOB_RECURSE entries LIST_DIRECTORIES false RELATIVE "${stage_parent}" "${CPACK_TEMPORARY_DIRECTORY}/*")
list(SORT entries)
foreach(zip IN LISTS CPACK_PACKAGE_FILES)
  execute_process(
    COMMAND "${CMAKE_COMMAND}" -E tar cf "${zip}" --format=zip -- ${entries}
    WORKING_DIRECTORY "${stage_parent}"
    RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "Could not write ${zip} again in sorted order")
  endif()
endforeach()
