# Build check: the valid asynchronous interface compiles, and each faulty one
# (a result, an out parameter, a var parameter) is refused by the compiler
# with the declaration form's own message, not by some unrelated error.
# Called as: cmake -DCXX=<compiler> -DRACINE=<source root> -DSOURCE=<file> -P VerifierRefus.cmake
set(_message "an asynchronous interface holds only procedures with input parameters")
set(_options -std=c++20 -fsyntax-only -I${RACINE})

execute_process(COMMAND ${CXX} ${_options} ${SOURCE} RESULT_VARIABLE _code ERROR_VARIABLE _erreurs)
if(NOT _code EQUAL 0)
  message(FATAL_ERROR "the valid asynchronous interface does not compile:\n${_erreurs}")
endif()

foreach(_cas CY_CAS_RESULTAT CY_CAS_SORTIE CY_CAS_VAR)
  execute_process(COMMAND ${CXX} ${_options} -D${_cas} ${SOURCE} RESULT_VARIABLE _code ERROR_VARIABLE _erreurs)
  if(_code EQUAL 0)
    message(FATAL_ERROR "${_cas}: the faulty asynchronous interface compiled")
  endif()
  string(FIND "${_erreurs}" "${_message}" _position)
  if(_position EQUAL -1)
    message(FATAL_ERROR "${_cas}: refused for another reason:\n${_erreurs}")
  endif()
endforeach()
