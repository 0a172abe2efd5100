# Compiler launcher, linker and warning flags shared by every target.

find_program(CY_CCACHE ccache)
if(CY_CCACHE)
  set(CMAKE_C_COMPILER_LAUNCHER ${CY_CCACHE})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CY_CCACHE})
endif()

find_program(CY_LLD ld.lld)
if(CY_LLD)
  add_link_options(-fuse-ld=lld)
endif()

if(NOT CMAKE_BUILD_TYPE AND NOT CMAKE_CONFIGURATION_TYPES)
  set(CMAKE_BUILD_TYPE Debug CACHE STRING "" FORCE)
endif()

# The CI build's flags are set before project() (top CMakeLists.txt); a build
# folder configured before that has them empty in its cache: fill them in.
foreach(_lang C CXX)
  if(CMAKE_${_lang}_FLAGS_CI STREQUAL "")
    set(CMAKE_${_lang}_FLAGS_CI "-O1 -g0" CACHE STRING "${_lang} flags of the CI build type" FORCE)
  endif()
endforeach()

add_compile_options(-Wall -Wextra -Wno-unused-parameter)

if(CY_FUZZ)
  # Every library a fuzz target reads through is instrumented for coverage and
  # checked by the address and undefined-behaviour sanitizers; every program
  # links their runtimes. The fuzz targets add the fuzzer's own runtime and
  # main (-fsanitize=fuzzer) with cy_fuzz_target().
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "CY_FUZZ needs clang (libFuzzer): configure with CC=clang-14 CXX=clang++-14")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

# cy_fuzz_target(<name> <source> <library>): a libFuzzer program over one library.
function(cy_fuzz_target name source library)
  add_executable(${name} ${source})
  target_link_libraries(${name} PRIVATE ${library})
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
endfunction()

if(CY_SANITIZE)
  # float-cast-overflow is not part of "undefined" in g++: a real converted to
  # an integer it does not fit (NaN, infinity, a huge date) is undefined too.
  # Undefined behaviour stops the program (as the fuzz build does): a report
  # that lets the test carry on and pass would go unnoticed.
  add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=undefined,float-cast-overflow -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined,float-cast-overflow)
endif()
