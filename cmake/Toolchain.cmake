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

# The CI build: quick to compile, still optimised enough for the tests to run fast.
set(CMAKE_CXX_FLAGS_CI "-O1 -g0" CACHE STRING "")
set(CMAKE_C_FLAGS_CI "-O1 -g0" CACHE STRING "")

add_compile_options(-Wall -Wextra -Wno-unused-parameter)

if(CY_SANITIZE)
  # float-cast-overflow is not part of "undefined" in g++: a real converted to
  # an integer it does not fit (NaN, infinity, a huge date) is undefined too.
  add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined,float-cast-overflow)
endif()
