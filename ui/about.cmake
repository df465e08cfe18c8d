# The hyperlink label, the About box and the widgets made from the layout
# tables, which the main window uses too: target velkaro_about.
add_library(velkaro_about STATIC
  HTLabel.h HTLabel.cpp
  About.h About.cpp
  DesignedControls.h DesignedControls.cpp
  QtText.h QtText.cpp
  FrameExtents.h)
# What the window manager's frame will be is asked of X11 where it runs.
if(UNIX AND NOT APPLE)
  find_package(X11 REQUIRED)
  target_sources(velkaro_about PRIVATE FrameExtents_x11.cpp)
  target_link_libraries(velkaro_about PRIVATE X11::xcb)
else()
  target_sources(velkaro_about PRIVATE FrameExtents_none.cpp)
endif()
target_include_directories(velkaro_about PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(velkaro_about PUBLIC Qt6::Widgets velkaro_link velkaro_forms PRIVATE velkaro_text)
# Resource format 1: no file times (see main.cmake).
qt_add_resources(velkaro_about about_images
  PREFIX /about
  OPTIONS --format-version 1
  BASE about
  FILES about/ok.png)
