# The one shared library. Every .cpp/.h in a source folder belongs to it, so a
# new class needs no build edit; a folder may add a CMakeLists.txt of its own
# for anything more (extra Qt modules, generated files).
set(TOVALIN_SOURCE_FOLDERS
    foundation Label Button widgets dialogs itemviews fields calendar
    navigation pictures timeslider charts videolayout schedule designer)

set(TOVALIN_LIBRARY_SOURCES)
set(TOVALIN_PUBLIC_HEADERS)
foreach(folder IN LISTS TOVALIN_SOURCE_FOLDERS)
    file(GLOB folder_sources CONFIGURE_DEPENDS
        ${PROJECT_SOURCE_DIR}/${folder}/*.cpp
        ${PROJECT_SOURCE_DIR}/${folder}/*.h
        ${PROJECT_SOURCE_DIR}/${folder}/*.ui)
    file(GLOB folder_headers CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.h)
    list(APPEND TOVALIN_LIBRARY_SOURCES ${folder_sources})
    list(APPEND TOVALIN_PUBLIC_HEADERS ${folder_headers})
endforeach()
# The designer plugin is a module of its own, not part of the library.
list(FILTER TOVALIN_LIBRARY_SOURCES EXCLUDE REGEX "/designer/")

add_library(tovalin SHARED ${TOVALIN_LIBRARY_SOURCES})
add_library(Tovalin::tovalin ALIAS tovalin)
target_include_directories(tovalin PUBLIC
    $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}>
    $<INSTALL_INTERFACE:include/tovalin>)
target_compile_definitions(tovalin PRIVATE TOVALIN_BUILDING_LIBRARY
    PUBLIC QT_NO_NARROWING_CONVERSIONS_IN_CONNECT)
target_link_libraries(tovalin
    PUBLIC Qt5::Core Qt5::Gui Qt5::Widgets Qt5::Svg Qt5::Xml Qt5::PrintSupport Qt5::Concurrent
    PRIVATE Qt5::GuiPrivate Qt5::WidgetsPrivate)
set_target_properties(tovalin PROPERTIES
    VERSION ${PROJECT_VERSION} SOVERSION ${PROJECT_VERSION_MAJOR}
    CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON
    AUTOUIC_SEARCH_PATHS "${TOVALIN_SOURCE_FOLDERS}")
target_compile_options(tovalin PRIVATE -Wall -Wextra)

foreach(folder IN LISTS TOVALIN_SOURCE_FOLDERS)
    if(EXISTS ${PROJECT_SOURCE_DIR}/${folder}/CMakeLists.txt)
        add_subdirectory(${folder})
    endif()
endforeach()
