# Tests of the main window, including the end-to-end tests.
find_package(Qt6 REQUIRED COMPONENTS Test)
set(main_window_test_sources
  main_window_fixture.h
  main_window_layout_test.cpp
  main_window_convert_test.cpp
  main_window_edit_test.cpp
  main_window_keyboard_test.cpp
  main_window_limit_test.cpp
  main_window_open_test.cpp
  main_window_save_test.cpp
  main_window_tidy_test.cpp
  qt_translation_test.cpp
  startup_test.cpp)
if(NOT WIN32)
  list(APPEND main_window_test_sources main_window_posix_test.cpp)
endif()
velkaro_add_gtest(main_window_tests
  SOURCES ${main_window_test_sources}
  LIBS velkaro_ui velkaro_product velkaro_test_qt_main velkaro_test_support Qt6::Test
  ENV QT_QPA_PLATFORM=offscreen)

# The real program in its own X server, with real input and a real clipboard.
add_test(NAME main_window_e2e
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/main_window_e2e.sh $<TARGET_FILE:velkaro>)
set_tests_properties(main_window_e2e PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 120)

# Every way of pasting while nothing owns the clipboard.
add_test(NAME empty_clipboard_e2e
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/empty_clipboard_e2e.sh $<TARGET_FILE:velkaro>)
set_tests_properties(empty_clipboard_e2e PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 120)

# The real program under a real window manager, driven by the keyboard.
add_test(NAME window_manager_e2e
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/window_manager_e2e.sh $<TARGET_FILE:velkaro>)
set_tests_properties(window_manager_e2e PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 120)
