# add_layer(<folder> [PUBLIC <library>...] [PRIVATE <library>...])
#
# Makes a library, named like the folder's last part, of the sources in that folder. Its headers are included as
# "<name>/file.h" through a link that only those who depend on it can see, so an include against the grain fails.
function(add_layer folder)
  cmake_path(GET folder FILENAME name)
  set(view ${PROJECT_BINARY_DIR}/include/${name})
  file(MAKE_DIRECTORY ${view})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${view}/${name} SYMBOLIC)

  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${view})
    target_link_libraries(${name} ${ARGN})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${view})
  endif()
endfunction()

# add_suite(<name> <library>...)
#
# Makes the test program <name>_tests of the sources in the current folder.
function(add_suite name)
  file(GLOB sources CONFIGURE_DEPENDS *.cpp)
  add_executable(${name}_tests ${sources})
  target_link_libraries(${name}_tests PRIVATE ${ARGN} GTest::gtest_main)
  target_compile_definitions(${name}_tests PRIVATE BUILD_FOLDER="${PROJECT_BINARY_DIR}")
  # Tests are short, and optimising the test macros would take longer than it saves.
  target_compile_options(${name}_tests PRIVATE -O0)
  gtest_discover_tests(${name}_tests TEST_PREFIX ${name}. DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES)
endfunction()
