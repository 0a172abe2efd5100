# cy_headers_check: every header of the project compiled alone, each in a
# translation unit of its own that includes it twice (its #pragma once holds),
# so a header that leans on what its includer happened to include before it,
# or destroys an IPtr of an interface it only declares, fails here and not in
# the next file that includes it first. Unity batches hide such faults.
#
# Not part of "all": scripts/test builds the units of the headers changed
# since the last tag (or all of them); `cmake --build <dir> --target
# cy_headers_check` builds every one. Compiled at -O0 without debug
# information: only whether it compiles matters.
function(cy_headers_check)
  set(_dossiers foundation dataengine domain tables storage CommunProduits users net webservice)
  set(_entetes "")
  foreach(_d IN LISTS _dossiers)
    file(GLOB_RECURSE _h CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/${_d}/*.h)
    list(APPEND _entetes ${_h})
  endforeach()
  list(SORT _entetes)
  set(_unites "")
  foreach(_h IN LISTS _entetes)
    string(REPLACE "/" "__" _nom "${_h}")
    set(_unite ${CMAKE_BINARY_DIR}/headers_check/${_nom}.cpp)
    # Rewritten only when its text changes, so nothing rebuilds for nothing.
    file(CONFIGURE OUTPUT ${_unite} CONTENT "#include \"${_h}\"\n#include \"${_h}\"\n" @ONLY)
    list(APPEND _unites ${_unite})
  endforeach()
  add_library(cy_headers_check OBJECT EXCLUDE_FROM_ALL ${_unites})
  # The include paths only, not the libraries: a header's unit waits for no
  # library to be built. The test headers stand on GoogleTest.
  target_include_directories(cy_headers_check PRIVATE ${PROJECT_SOURCE_DIR})
  if(TARGET GTest::gtest)
    target_include_directories(cy_headers_check PRIVATE $<TARGET_PROPERTY:GTest::gtest,INTERFACE_INCLUDE_DIRECTORIES>)
  endif()
  target_compile_options(cy_headers_check PRIVATE -O0 -g0)
  set_target_properties(cy_headers_check PROPERTIES UNITY_BUILD OFF)
endfunction()
