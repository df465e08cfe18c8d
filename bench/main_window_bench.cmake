# The main window's convert command, and the start-up probes that
# tools/measure-startup runs.
find_package(Qt6 REQUIRED COMPONENTS Widgets)
add_executable(main_window_bench main_window_bench.cpp)
target_link_libraries(main_window_bench PRIVATE velkaro_ui velkaro_bench_lists benchmark::benchmark)

add_executable(velkaro_startup_probe startup_probe.cpp)
target_link_libraries(velkaro_startup_probe PRIVATE velkaro_ui)

add_executable(minimal_window_probe minimal_window_probe.cpp)
target_link_libraries(minimal_window_probe PRIVATE Qt6::Widgets)
