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

# A library above this one expands the same declarations for its own classes
# only: their creation functions, registered by name, and no registry data.
execute_process(COMMAND ${PYTHON} ${GENERATEUR} ${DOSSIER}/../RegistreBaseEssai.txt ${RACINE} ${SORTIE} RegistreRefus
                        --espace test_RegistreBaseEssai --dossier domain/base/tests --createurs
                RESULT_VARIABLE _code ERROR_VARIABLE _erreurs)
file(READ ${SORTIE} _sortie)
string(FIND "${_sortie}" "EnregistrerCreateurBaseCY(u\"TXiRegistreEssaiB\", &C_tables_2)" _position)
string(FIND "${_sortie}" "E_tables[]" _donnees)
if(NOT _code EQUAL 0 OR _position EQUAL -1 OR NOT _donnees EQUAL -1)
  message(FATAL_ERROR "creation functions of a library above:\n${_erreurs}\n${_sortie}")
endif()
# The registry's own expansion leaves them to that library: built, no function.
execute_process(COMMAND ${PYTHON} ${GENERATEUR} ${DOSSIER}/../RegistreBaseEssai.txt ${RACINE} ${SORTIE} RegistreRefus
                        --espace test_RegistreBaseEssai --dossier domain/base/ailleurs
                RESULT_VARIABLE _code ERROR_VARIABLE _erreurs)
file(READ ${SORTIE} _sortie)
string(REGEX MATCH "{u\"TXiRegistreEssaiB\"[^\n]*, true, nullptr}" _entree "${_sortie}")
string(FIND "${_sortie}" "C_tables_2(" _fonction)
if(NOT _code EQUAL 0 OR NOT _entree OR NOT _fonction EQUAL -1)
  message(FATAL_ERROR "expansion without the classes of another library:\n${_erreurs}\n${_sortie}")
endif()
