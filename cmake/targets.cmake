# A static library of the sources in the current folder, linked to the libraries that follow its name.
function(sollimark_library name)
  file(GLOB sources CONFIGURE_DEPENDS *.cpp *.h)
  add_library(${name} STATIC ${sources})
  set_target_properties(${name} PROPERTIES LINKER_LANGUAGE CXX)
  target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()

# A developer's program in build/tools: sollimark_tool(name SOURCES ... LIBRARIES ...).
function(sollimark_tool name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LIBRARIES")
  add_executable(${name} ${arg_SOURCES})
  target_link_libraries(${name} PRIVATE ${arg_LIBRARIES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${TOOLS_FOLDER})
endfunction()

# A GoogleTest program of the sources in the current folder, linked to the libraries that follow its name.
# SERIAL runs its tests alone, so that the rest of the suite does not slow a desktop that waits on the program.
function(sollimark_tests name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "SERIAL" "" "")
  file(GLOB sources CONFIGURE_DEPENDS *.cpp *.h)
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${arg_UNPARSED_ARGUMENTS} test_support GTest::gmock GTest::gtest_main)
  set(properties)
  if(arg_SERIAL)
    set(properties PROPERTIES RUN_SERIAL TRUE)
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES ${properties})
endfunction()
