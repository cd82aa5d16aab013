include(GoogleTest)

# hallwise_add_test(NAME name SOURCES ... [LIBS ...] [GUI])
# One GoogleTest executable registered with CTest. GUI tests run on the offscreen platform.
function(hallwise_add_test)
  cmake_parse_arguments(T "GUI" "NAME" "SOURCES;LIBS" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE hallwise_testsupport GTest::gtest GTest::gmock ${T_LIBS} hallwise_warnings)
  if(T_GUI)
    gtest_discover_tests(${T_NAME} DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  else()
    gtest_discover_tests(${T_NAME} DISCOVERY_TIMEOUT 60)
  endif()
endfunction()
