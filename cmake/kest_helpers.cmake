# kest_add_test(NAME [SOUND] SOURCES... LIBS ...): one GoogleTest executable run by ctest,
# with the shared test main (a Qt application and event loop around the tests). SOUND: it plays
# or records sound. Such tests share the one sound server's sink, and a recording hears whatever
# plays into it, so ctest runs them one at a time.
function(kest_add_test name)
  cmake_parse_arguments(ARG "SOUND" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE kest_test_main ${ARG_LIBS})
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 300)
  if(ARG_SOUND)
    set_tests_properties(${name} PROPERTIES RESOURCE_LOCK sound_sink)
  endif()
  if(KEST_UNITY_TESTS)
    # Test sources share most of their headers and template instances: compiled together they
    # build in about half the time.
    set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
  endif()
endfunction()
