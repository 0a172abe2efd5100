# Registry check: each faulty declaration of refus/ is refused, and the
# message names the file and the line given by its first comment
# ("# expected: <line>: <message part>"); the sound fixture is accepted.
# Called as: cmake -DPYTHON=... -DGENERATEUR=... -DRACINE=... -DDOSSIER=... -DSORTIE=... -P VerifierRefusRegistre.cmake
file(GLOB _cas ${DOSSIER}/*.txt)
list(LENGTH _cas _nombre)
if(_nombre EQUAL 0)
  message(FATAL_ERROR "no faulty declaration in ${DOSSIER}")
endif()
foreach(_fichier ${_cas})
  file(STRINGS ${_fichier} _premiere LIMIT_COUNT 1)
  string(REGEX MATCH "^# expected: ([0-9]+): (.*)$" _ok "${_premiere}")
  if(NOT _ok)
    message(FATAL_ERROR "${_fichier}: first line must be '# expected: <line>: <message part>'")
  endif()
  set(_attendu "${_fichier}:${CMAKE_MATCH_1}: ${CMAKE_MATCH_2}")
  execute_process(COMMAND ${PYTHON} ${GENERATEUR} ${_fichier} ${RACINE} ${SORTIE} RegistreRefus
                  RESULT_VARIABLE _code ERROR_VARIABLE _erreurs OUTPUT_QUIET)
  if(_code EQUAL 0)
    message(FATAL_ERROR "${_fichier}: the faulty declaration was accepted")
  endif()
  string(FIND "${_erreurs}" "${_attendu}" _position)
  if(_position EQUAL -1)
    message(FATAL_ERROR "${_fichier}: expected\n  ${_attendu}\nreported:\n${_erreurs}")
  endif()
endforeach()
execute_process(COMMAND ${PYTHON} ${GENERATEUR} ${DOSSIER}/../RegistreBaseEssai.txt ${RACINE} ${SORTIE} RegistreRefus
                RESULT_VARIABLE _code ERROR_VARIABLE _erreurs)
if(NOT _code EQUAL 0)
  message(FATAL_ERROR "the sound test registry was refused:\n${_erreurs}")
endif()
