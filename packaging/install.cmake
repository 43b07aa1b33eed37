# The program and its two pictures go into one folder; when that folder is not the prefix's bin
# folder, a launcher link is put there too.
include(GNUInstallDirs)
set(PELMIRA_INSTALL_DIR "${CMAKE_INSTALL_LIBDIR}/pelmira" CACHE STRING
    "Folder (relative to the prefix) that holds the program and its pictures")
install(TARGETS pelmira RUNTIME DESTINATION ${PELMIRA_INSTALL_DIR} BUNDLE DESTINATION ${PELMIRA_INSTALL_DIR})
foreach(asset IN LISTS PELMIRA_ASSET_FILES)
    if(EXISTS ${asset})
        install(FILES ${asset} DESTINATION ${PELMIRA_INSTALL_DIR})
    endif()
endforeach()
if(NOT WIN32 AND NOT PELMIRA_INSTALL_DIR STREQUAL CMAKE_INSTALL_BINDIR)
    install(CODE "
        file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
        file(CREATE_LINK \"\${CMAKE_INSTALL_PREFIX}/${PELMIRA_INSTALL_DIR}/pelmira\"
             \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/pelmira\" SYMBOLIC)")
endif()
