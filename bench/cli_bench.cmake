# velkaro-convert on a generated 20 MB list beside the iconv program; POSIX
# shell and iconv only.
if(NOT WIN32)
  add_executable(cli_bench ${CMAKE_CURRENT_LIST_DIR}/cli_bench.cpp)
  target_link_libraries(cli_bench PRIVATE velkaro_text velkaro_bench_lists benchmark::benchmark)
  target_compile_definitions(cli_bench PRIVATE VELKARO_CONVERT_PATH="$<TARGET_FILE:velkaro-convert>")
  add_dependencies(cli_bench velkaro-convert)

  # Whole processes against nkf and iconv, with their peak memory: tools/bench-cli.
  add_executable(cli_versus_tools ${CMAKE_CURRENT_LIST_DIR}/cli_versus_tools.cpp)
  target_link_libraries(cli_versus_tools PRIVATE velkaro_text velkaro_bench_lists)
  target_compile_definitions(cli_versus_tools PRIVATE VELKARO_CONVERT_PATH="$<TARGET_FILE:velkaro-convert>")
  add_dependencies(cli_versus_tools velkaro-convert)
endif()
