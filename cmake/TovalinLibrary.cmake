include(GNUInstallDirs)
# The one shared library. Every .cpp/.h in a source folder belongs to it, so a
# new class needs no build edit; a folder may add a CMakeLists.txt of its own
# for anything more (extra Qt modules, generated files).
set(TOVALIN_SOURCE_FOLDERS
    foundation Label Button widgets dialogs itemviews fields calendar
    navigation pictures timeslider charts videolayout schedule designer)

# A header whose first line is "// Internal header: ..." serves the library's
# own sources only: it is not installed, and no public header may include it.
set(TOVALIN_LIBRARY_SOURCES)
set(TOVALIN_PUBLIC_HEADERS)
set(TOVALIN_INTERNAL_HEADERS)
foreach(folder IN LISTS TOVALIN_SOURCE_FOLDERS)
    file(GLOB folder_sources CONFIGURE_DEPENDS
        ${PROJECT_SOURCE_DIR}/${folder}/*.cpp
        ${PROJECT_SOURCE_DIR}/${folder}/*.h
        ${PROJECT_SOURCE_DIR}/${folder}/*.ui)
    file(GLOB folder_headers CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.h)
    list(APPEND TOVALIN_LIBRARY_SOURCES ${folder_sources})
    foreach(header IN LISTS folder_headers)
        file(STRINGS ${header} first_line LIMIT_COUNT 1)
        if(first_line MATCHES "^// Internal header")
            list(APPEND TOVALIN_INTERNAL_HEADERS ${header})
        else()
            list(APPEND TOVALIN_PUBLIC_HEADERS ${header})
        endif()
    endforeach()
endforeach()
# The designer plugin is a module of its own, not part of the library.
list(FILTER TOVALIN_LIBRARY_SOURCES EXCLUDE REGEX "/designer/")

add_library(tovalin SHARED ${TOVALIN_LIBRARY_SOURCES})
add_library(Tovalin::tovalin ALIAS tovalin)
target_include_directories(tovalin PUBLIC
    $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}>
    $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}/tovalin>)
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

# Installation: the library, its headers under include/tovalin/ with the same
# relative paths as in the source tree, the sample bundle, and a CMake package
# so a host writes find_package(Tovalin) and links Tovalin::tovalin.
include(CMakePackageConfigHelpers)
install(TARGETS tovalin EXPORT TovalinTargets
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
    RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
foreach(header IN LISTS TOVALIN_PUBLIC_HEADERS)
    file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR} ${header})
    get_filename_component(relative_dir ${relative} DIRECTORY)
    if(NOT relative_dir MATCHES "^designer")
        install(FILES ${header} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/tovalin/${relative_dir})
    endif()
endforeach()
install(EXPORT TovalinTargets NAMESPACE Tovalin::
    DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/Tovalin)
configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/TovalinConfig.cmake.in
    ${PROJECT_BINARY_DIR}/TovalinConfig.cmake
    INSTALL_DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/Tovalin)
write_basic_package_version_file(${PROJECT_BINARY_DIR}/TovalinConfigVersion.cmake
    COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/TovalinConfig.cmake ${PROJECT_BINARY_DIR}/TovalinConfigVersion.cmake
    DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/Tovalin)

# The library's user-visible texts for translators: lupdate over every source
# of the library (its .cpp files hold most texts, so the installed headers
# alone would not do). The include root lets lupdate see each class's
# namespace, so the contexts are the names tr() uses at run time
# ("Tovalin::CBaseDialog"). A host translates the file and loads the .qm.
find_package(Qt5 QUIET OPTIONAL_COMPONENTS LinguistTools)
if(TARGET Qt5::lupdate)
    set(TOVALIN_UNTRANSLATED_TS ${PROJECT_BINARY_DIR}/translations/tovalin_untranslated.ts)
    set(lupdate_list ${PROJECT_BINARY_DIR}/translations/tovalin_sources.lst)
    list(JOIN TOVALIN_LIBRARY_SOURCES "\n" lupdate_files)
    file(GENERATE OUTPUT ${lupdate_list} CONTENT "${lupdate_files}\n")
    add_custom_command(OUTPUT ${TOVALIN_UNTRANSLATED_TS}
        COMMAND ${CMAKE_COMMAND} -E remove -f ${TOVALIN_UNTRANSLATED_TS}
        COMMAND Qt5::lupdate -silent -locations none -I ${PROJECT_SOURCE_DIR} @${lupdate_list}
                -ts ${TOVALIN_UNTRANSLATED_TS}
        DEPENDS ${TOVALIN_LIBRARY_SOURCES} ${lupdate_list}
        COMMENT "Listing the library's texts for translators"
        VERBATIM)
    add_custom_target(tovalin_untranslated_ts ALL DEPENDS ${TOVALIN_UNTRANSLATED_TS})
    install(FILES ${TOVALIN_UNTRANSLATED_TS} DESTINATION ${CMAKE_INSTALL_DATADIR}/tovalin/translations)
else()
    message(STATUS "Qt 5 LinguistTools not found: tovalin_untranslated.ts is not generated")
endif()
