# The Windows resources of the program: its icon (drawn from the logo by assets/make_icons.py)
# and its version information.
function(pelmira_add_windows_resources target)
    set(PELMIRA_ICO_FILE ${PROJECT_SOURCE_DIR}/assets/icons/pelmira.ico)
    if(NOT EXISTS ${PELMIRA_ICO_FILE})
        message(FATAL_ERROR "The program's icon ${PELMIRA_ICO_FILE} is missing")
    endif()
    configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/pelmira.rc.in
                   ${CMAKE_CURRENT_BINARY_DIR}/pelmira.rc @ONLY)
    target_sources(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/pelmira.rc)
    set_property(SOURCE ${CMAKE_CURRENT_BINARY_DIR}/pelmira.rc APPEND PROPERTY
                 OBJECT_DEPENDS ${PELMIRA_ICO_FILE})
endfunction()
