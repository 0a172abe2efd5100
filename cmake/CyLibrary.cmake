# cy_library(<name> [NO_UNITY] DEPS <targets...>)
# One static library per layer folder: every .cpp of the folder (not of its
# tests/ folder) goes in it; tests/*.cpp make one test executable registered
# with CTest. Include paths are rooted at the repository, so headers are
# included as "foundation/base/Types.h".
# With CY_UNITY the library's sources are compiled in batches, so file-local
# names must differ between its .cpp files; a library that is not ready for
# that says NO_UNITY, or is listed in CY_NO_UNITY_LIBRARIES.
set(CY_NO_UNITY_LIBRARIES "" CACHE STRING "Libraries built without unity batches even with CY_UNITY")
# 0 puts a whole library in one batch: the check that no two of its files clash.
set(CY_UNITY_BATCH_SIZE 16 CACHE STRING "Sources per unity batch (0: the whole library)")
function(cy_library name)
  cmake_parse_arguments(ARG "NO_UNITY" "" "DEPS;PRIVATE_DEPS;TEST_DEPS" ${ARGN})
  file(GLOB _sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(_sources)
    add_library(${name} STATIC ${_sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
  else()
    # A layer that holds no code yet.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
  if(CY_UNITY AND _sources AND NOT ARG_NO_UNITY AND NOT name IN_LIST CY_NO_UNITY_LIBRARIES)
    set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${CY_UNITY_BATCH_SIZE})
  endif()

  if(CY_BUILD_TESTS)
    file(GLOB _tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.cpp)
    if(_tests)
      add_executable(${name}_tests ${_tests})
      target_link_libraries(${name}_tests PRIVATE ${name} ${ARG_TEST_DEPS} GTest::gtest GTest::gtest_main)
      target_include_directories(${name}_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/tests)
      add_test(NAME ${name} COMMAND ${name}_tests --gtest_brief=1)
      set_tests_properties(${name} PROPERTIES TIMEOUT 600)
    endif()
  endif()
endfunction()
