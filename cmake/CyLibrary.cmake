# cy_library(<name> [NO_UNITY] DEPS <targets...> [PRIVATE_DEPS <targets...>] [TEST_DEPS <targets...>])
# One library per layer folder: every .cpp of the folder (not of its tests/
# folder) goes in it; tests/*.cpp make one test executable registered with
# CTest. Include paths are rooted at the repository, so headers are included
# as "foundation/base/Types.h".
#
# Linked whole. A layer registers classes, serialisers, proxies, meta-
# information and service interfaces from static initialisers in its .cpp
# files. A plain static archive only gives a program the members that resolve
# one of its undefined symbols, so what a program finds by name would depend
# on what it happens to reference. So the code is compiled into the archive
# <name>_archive, and <name> is the target everyone links: it hands the archive
# to the linker whole (--whole-archive), with the archive's include paths and
# dependencies. Link <name>; set compile options of a library's own code on
# <name>_archive.
#
# With CY_UNITY the library's and the tests' sources are compiled in batches,
# so file-local names must differ between the .cpp files of a folder (put a
# test file's helpers in a namespace named after the file); a library that is
# not ready for that says NO_UNITY, or is listed in CY_NO_UNITY_LIBRARIES.
# The tests share one precompiled header (GoogleTest and common standard
# headers, cmake/PchTests.h), the libraries' own sources another (the common
# standard headers, cmake/PchBibliotheques.h).
set(CY_NO_UNITY_LIBRARIES "" CACHE STRING "Libraries built without unity batches even with CY_UNITY")
# 0 puts a whole library in one batch: the check that no two of its files clash.
set(CY_UNITY_BATCH_SIZE 16 CACHE STRING "Sources per unity batch (0: the whole library)")
# Product table units are short declarations over the same few headers: larger
# batches parse those headers fewer times (tables/CMakeLists.txt).
set(CY_UNITY_BATCH_SIZE_TABLES 32 CACHE STRING "Sources per unity batch of a product table family")
set(CY_UNITY_TEST_BATCH_SIZE 16 CACHE STRING "Test sources per unity batch (0: all the tests of a library)")
option(CY_PCH_TESTS "Compile the tests with a precompiled header" ON)
option(CY_PCH_LIBRARIES "Compile the libraries' sources with a precompiled header" ON)
option(CY_UNITY_TESTS "With CY_UNITY, compile the tests in unity batches too" ON)
option(CY_TESTS_O0 "In the CI build type, compile the test programs' own sources at -O0" ON)

function(cy_library name)
  cmake_parse_arguments(ARG "NO_UNITY" "" "DEPS;PRIVATE_DEPS;TEST_DEPS" ${ARGN})
  file(GLOB _sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  set(_unity OFF)
  if(CY_UNITY AND NOT ARG_NO_UNITY AND NOT name IN_LIST CY_NO_UNITY_LIBRARIES)
    set(_unity ON)
  endif()
  if(_sources)
    add_library(${name}_archive STATIC ${_sources})
    target_include_directories(${name}_archive PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name}_archive PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
    if(_unity)
      set_target_properties(${name}_archive PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${CY_UNITY_BATCH_SIZE})
    endif()
    cy_library_build_settings(${name}_archive)
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${name}_archive>")
  else()
    # A layer that holds no code yet.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()

  if(CY_BUILD_TESTS)
    file(GLOB _tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.cpp)
    if(_tests)
      add_executable(${name}_tests ${_tests})
      target_link_libraries(${name}_tests PRIVATE ${name} ${ARG_TEST_DEPS} GTest::gtest GTest::gtest_main)
      target_include_directories(${name}_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/tests)
      cy_test_build_settings(${name}_tests)
      if(_unity AND CY_UNITY_TESTS)
        set_target_properties(${name}_tests PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${CY_UNITY_TEST_BATCH_SIZE})
      endif()
      add_test(NAME ${name} COMMAND ${name}_tests --gtest_brief=1)
      set_tests_properties(${name} PROPERTIES TIMEOUT 600)
    endif()
  endif()
endfunction()

# The precompiled header of the test programs, compiled once by a small object
# library of its own and reused by every test target (same flags), so no test
# target waits for another. ccache caches compiles with a precompiled header
# only under this sloppiness, hence the environment in the launcher.
#
# In the CI build type the test programs' own sources are compiled at -O0
# (CY_TESTS_O0): they are mostly large functions of assertions that the
# optimiser spends its time on and that run once, while the libraries they
# call keep -O1. The precompiled header gets the same flag, or the compiler
# would refuse it (__OPTIMIZE__ differs).
function(cy_test_build_settings target)
  cy_test_optimisation(${target})
  if(NOT CY_PCH_TESTS)
    return()
  endif()
  if(NOT TARGET cy_pch_tests)
    add_library(cy_pch_tests OBJECT ${PROJECT_SOURCE_DIR}/cmake/PchTests.cpp)
    target_link_libraries(cy_pch_tests PRIVATE GTest::gtest)
    target_precompile_headers(cy_pch_tests PRIVATE ${PROJECT_SOURCE_DIR}/cmake/PchTests.h)
    cy_test_optimisation(cy_pch_tests)
    cy_test_launcher(cy_pch_tests)
  endif()
  target_precompile_headers(${target} REUSE_FROM cy_pch_tests)
  cy_test_launcher(${target})
endfunction()

# The same for the libraries' own sources: their precompiled header holds
# standard headers only, compiled once and reused by every library.
function(cy_library_build_settings target)
  if(NOT CY_PCH_LIBRARIES)
    return()
  endif()
  if(NOT TARGET cy_pch_bibliotheques)
    add_library(cy_pch_bibliotheques OBJECT ${PROJECT_SOURCE_DIR}/cmake/PchBibliotheques.cpp)
    target_precompile_headers(cy_pch_bibliotheques PRIVATE ${PROJECT_SOURCE_DIR}/cmake/PchBibliotheques.h)
    cy_test_launcher(cy_pch_bibliotheques)
  endif()
  target_precompile_headers(${target} REUSE_FROM cy_pch_bibliotheques)
  cy_test_launcher(${target})
endfunction()

function(cy_test_optimisation target)
  if(CY_TESTS_O0)
    target_compile_options(${target} PRIVATE $<$<CONFIG:CI>:-O0>)
  endif()
endfunction()

function(cy_test_launcher target)
  if(CY_CCACHE)
    set_target_properties(${target} PROPERTIES CXX_COMPILER_LAUNCHER
      "${CMAKE_COMMAND};-E;env;CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime;${CY_CCACHE}")
  endif()
endfunction()

# A folder of peer families (tables/, storage/, CommunProduits/): every
# sub-folder that has a CMakeLists.txt is added, in name order, and the
# interface library <nom> links each family's library (<nom>_<family>) and
# DEPS. Programs and tests link <nom>, so no link order between families is
# needed. EXCLURE names sub-folders the caller adds itself.
function(cy_familles nom)
  cmake_parse_arguments(ARG "" "" "DEPS;EXCLURE" ${ARGN})
  file(GLOB _familles LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT _familles)
  set(_cibles)
  foreach(_famille IN LISTS _familles)
    if(NOT _famille IN_LIST ARG_EXCLURE AND IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${_famille}
       AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${_famille}/CMakeLists.txt)
      add_subdirectory(${_famille})
      list(APPEND _cibles ${nom}_${_famille})
    endif()
  endforeach()
  add_library(${nom} INTERFACE)
  target_link_libraries(${nom} INTERFACE ${ARG_DEPS} ${_cibles})
endfunction()
