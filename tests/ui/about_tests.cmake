# Tests of the hyperlink label and the About box.
find_package(Qt6 REQUIRED COMPONENTS Test)
velkaro_add_gtest(about_tests
  SOURCES
    htlabel_test.cpp
    about_test.cpp
  LIBS velkaro_about velkaro_test_qt_main velkaro_test_support Qt6::Test
  ENV QT_QPA_PLATFORM=offscreen)
