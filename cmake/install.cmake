# What an install puts under the prefix: both programs, korval's help file
# when it exists, and the man pages. `make install` and `make uninstall` at
# the top of the tree use these places; a test installs into a scratch
# DESTDIR and uninstalls again.
set(KORVAL_HELP_FILE ${PROJECT_SOURCE_DIR}/sim/debugger/screens/KORVAL.HLP)
install(TARGETS korval RUNTIME DESTINATION bin)
if(TARGET zeb)
  install(TARGETS zeb RUNTIME DESTINATION bin)
endif()
if(EXISTS ${KORVAL_HELP_FILE})
  install(FILES ${KORVAL_HELP_FILE} DESTINATION share/korval)
endif()
install(FILES ${PROJECT_SOURCE_DIR}/docs/man/korval.1 ${PROJECT_SOURCE_DIR}/docs/man/zeb.1
        DESTINATION share/man/man1)

if(KORVAL_TESTS)
  add_test(NAME install_into_destdir
    COMMAND sh ${PROJECT_SOURCE_DIR}/scripts/test_install.sh ${CMAKE_BINARY_DIR} ${PROJECT_SOURCE_DIR}
      ${CMAKE_COMMAND})
endif()
