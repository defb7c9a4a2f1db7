# CPack project config: adds the Debian packages of the QML modules the views import to the
# package's dependencies (dpkg-shlibdeps only sees linked libraries). Each module's qmldir file
# belongs to exactly one package, which dpkg-query names.
if(NOT CPACK_GENERATOR STREQUAL "DEB" OR NOT CPACK_BACKLOT_QMLIMPORTSCANNER)
  return()
endif()
execute_process(
  COMMAND ${CPACK_BACKLOT_QMLIMPORTSCANNER} -rootPath ${CPACK_BACKLOT_QML_DIR} -importPath ${CPACK_BACKLOT_QT_QML_DIR}
  OUTPUT_VARIABLE imports RESULT_VARIABLE scanned)
if(NOT scanned EQUAL 0)
  message(FATAL_ERROR "qmlimportscanner failed on ${CPACK_BACKLOT_QML_DIR}")
endif()
string(JSON count LENGTH "${imports}")
set(packages)
math(EXPR last "${count} - 1")
foreach(i RANGE ${last})
  string(JSON path ERROR_VARIABLE missing GET "${imports}" ${i} path)
  if(missing OR NOT EXISTS "${path}/qmldir")
    continue()  # our own module, compiled into the program
  endif()
  execute_process(COMMAND dpkg-query -S "${path}/qmldir" OUTPUT_VARIABLE owner RESULT_VARIABLE found)
  if(NOT found EQUAL 0)
    message(FATAL_ERROR "No Debian package owns the QML module at ${path}")
  endif()
  string(REGEX REPLACE ":.*" "" owner "${owner}")
  list(APPEND packages ${owner})
endforeach()
list(REMOVE_DUPLICATES packages)
list(SORT packages)
list(JOIN packages ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
message(STATUS "QML modules from: ${CPACK_DEBIAN_PACKAGE_DEPENDS}")
