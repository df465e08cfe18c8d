# The main window: target velkaro_ui, executable velkaro.
add_library(velkaro_ui STATIC
  Fonts.cpp
  Fonts.h
  Icons.cpp
  Icons.h
  LimitedEdit.cpp
  LimitedEdit.h
  LimitedMemo.cpp
  LimitedMemo.h
  Main.cpp
  Main.h
  MessageBoxes.cpp
  MessageBoxes.h
  QtTranslation.cpp
  QtTranslation.h
  Startup.cpp
  Startup.h)
target_include_directories(velkaro_ui PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(velkaro_ui PUBLIC velkaro_about velkaro_link_system velkaro_forms Qt6::Widgets
  PRIVATE velkaro_product)
# Resource format 1 keeps no file times: later formats would carry each
# picture's checkout time into the program, and a rebuild would differ.
qt_add_resources(velkaro_ui velkaro_pictures
  PREFIX /velkaro
  OPTIONS --format-version 1
  BASE ${PROJECT_SOURCE_DIR}/artwork
  FILES
    ${PROJECT_SOURCE_DIR}/artwork/convert.png
    ${PROJECT_SOURCE_DIR}/artwork/convert-disabled.png
    ${PROJECT_SOURCE_DIR}/artwork/paste.png
    ${PROJECT_SOURCE_DIR}/artwork/paste-disabled.png
    ${PROJECT_SOURCE_DIR}/artwork/save.png
    ${PROJECT_SOURCE_DIR}/artwork/save-disabled.png
    ${PROJECT_SOURCE_DIR}/artwork/velkaro.png)

add_executable(velkaro WIN32 ProgramEntry.cpp)
target_link_libraries(velkaro PRIVATE velkaro_ui)
if(WIN32)
  target_sources(velkaro PRIVATE ${PROJECT_SOURCE_DIR}/artwork/velkaro.rc)
  target_link_libraries(velkaro PRIVATE velkaro_product)
endif()
