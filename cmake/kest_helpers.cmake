# kest_add_test(NAME [SOUND] SOURCES... LIBS ...): one GoogleTest executable run by ctest,
# with the shared test main (a Qt application and event loop around the tests). SOUND: it records
# what plays into the sound server's sink and judges when each clip starts, so ctest runs it with
# nothing beside it: a recording hears whatever plays into the sink, and a busy machine delays
# the clips it times. Every other test runs without a sound server (the module then plays
# silently).
function(kest_add_test name)
  cmake_parse_arguments(ARG "SOUND" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE kest_test_main ${ARG_LIBS})
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 300)
  if(ARG_SOUND)
    set_tests_properties(${name} PROPERTIES RUN_SERIAL TRUE)
  else()
    set_tests_properties(${name} PROPERTIES
      ENVIRONMENT_MODIFICATION "PULSE_SERVER=set:unix:/nonexistent/kest-no-sound-server")
  endif()
  if(KEST_UNITY_TESTS)
    # Test sources share most of their headers and template instances: compiled together they
    # build in about half the time.
    set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
  endif()
endfunction()

# kest_note_child_processes(TARGET): tells the tests built with TARGET (tests/support/
# child_processes.h) whether they can start child processes. Under a cross-build's emulator they
# cannot: qemu-user refuses the clone with a process file descriptor that QProcess starts them with.
function(kest_note_child_processes target)
  if(CMAKE_CROSSCOMPILING_EMULATOR)
    set(why "the tests run under qemu-user, which cannot start the child processes this test \
needs (QProcess's clone with a process file descriptor fails)")
    target_compile_definitions(${target} PUBLIC "KEST_CHILD_PROCESSES_UNAVAILABLE=\"${why}\"")
  endif()
endfunction()

# kest_add_feature(TARGET URI <uri> [SOURCES...] [QML_FILES...] [RESOURCES...] [LIBS...]): one
# feature as a static library with its QML module: its holders, controllers and the typed
# elements its pages reach them through (registered from its headers), and its pages. It builds
# on the page bridge, the components and the media views; LIBS adds other features it reuses.
function(kest_add_feature target)
  cmake_parse_arguments(ARG "" "URI" "SOURCES;QML_FILES;RESOURCES;LIBS" ${ARGN})
  qt_add_library(${target} STATIC ${ARG_SOURCES})
  qt_add_qml_module(${target}
    URI ${ARG_URI}
    IMPORT_PATH ${CMAKE_BINARY_DIR}/qml
    VERSION 1.0
    RESOURCE_PREFIX /
    QML_FILES ${ARG_QML_FILES}
    RESOURCES ${ARG_RESOURCES}
    # Its elements derive from the bridge's: the linter reads their base from Kest.Ui.
    DEPENDENCIES Kest.Ui QtQuick
  )
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${target} PUBLIC
    kest_ui kest_uiplugin kest_components kest_componentsplugin kest_media_views
    kest_media_viewsplugin kest_repositories kest_module kest_media Qt6::Quick ${ARG_LIBS})
endfunction()

# kest_apply_warnings(DIR): gives every target defined in DIR and below it (libraries, programs,
# tests, the QML modules' generated plugins and caches) the warning flags KEST_WARNING_FLAGS.
function(kest_apply_warnings dir)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(NOT type STREQUAL "INTERFACE_LIBRARY" AND NOT type STREQUAL "UTILITY")
      target_compile_options(${target} PRIVATE ${KEST_WARNING_FLAGS})
    endif()
  endforeach()
  get_property(subdirectories DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdirectory IN LISTS subdirectories)
    kest_apply_warnings(${subdirectory})
  endforeach()
endfunction()
