# The program, its two pictures and its modules go into one folder, because the program looks for
# them in the folder of its own executable. When that folder is not the prefix's bin folder, a
# launcher link is put there too; the program resolves the link to find its real folder.
include(GNUInstallDirs)
# A private program folder, as in /usr/lib/<package>; not CMAKE_INSTALL_LIBDIR, which is a
# multiarch or lib64 folder for libraries on some systems.
set(PELMIRA_INSTALL_DIR "lib/pelmira" CACHE STRING
    "Folder (relative to the prefix) that holds the program and its pictures")

if(APPLE)
    # The executable of a bundle lies in pelmira.app/Contents/MacOS, so its pictures go there.
    set(pelmira_program_dir "${PELMIRA_INSTALL_DIR}/pelmira.app/Contents/MacOS")
else()
    set(pelmira_program_dir "${PELMIRA_INSTALL_DIR}")
endif()

install(TARGETS pelmira
    RUNTIME DESTINATION ${PELMIRA_INSTALL_DIR}
    BUNDLE DESTINATION ${PELMIRA_INSTALL_DIR})
foreach(asset IN LISTS PELMIRA_ASSET_FILES)
    if(EXISTS ${asset})
        install(FILES ${asset} DESTINATION ${pelmira_program_dir})
    endif()
endforeach()
# The modules that the program loads from its own folder: the counter's network module, and the
# optional imaging module.
install(TARGETS pelmira_network
        LIBRARY DESTINATION ${pelmira_program_dir}/${PELMIRA_MODULE_FOLDER})
if(TARGET pelmira_imaging)
    install(TARGETS pelmira_imaging
            LIBRARY DESTINATION ${pelmira_program_dir}/${PELMIRA_MODULE_FOLDER})
endif()

if(NOT WIN32 AND NOT PELMIRA_INSTALL_DIR STREQUAL CMAKE_INSTALL_BINDIR)
    # Worked out when installing, so that `cmake --install --prefix` and DESTDIR are honoured.
    # The link is relative, so the installed tree can be moved as a whole.
    install(CODE "
        set(pelmira_program_folder [[${pelmira_program_dir}]])
        set(pelmira_bin_folder [[${CMAKE_INSTALL_BINDIR}]])
        cmake_path(ABSOLUTE_PATH pelmira_program_folder
                   BASE_DIRECTORY \"\${CMAKE_INSTALL_PREFIX}\" NORMALIZE)
        cmake_path(ABSOLUTE_PATH pelmira_bin_folder
                   BASE_DIRECTORY \"\${CMAKE_INSTALL_PREFIX}\" NORMALIZE)
        cmake_path(RELATIVE_PATH pelmira_program_folder BASE_DIRECTORY \"\${pelmira_bin_folder}\"
                   OUTPUT_VARIABLE pelmira_link_target)
        set(pelmira_link \"\$ENV{DESTDIR}\${pelmira_bin_folder}/pelmira\")
        message(STATUS \"Installing: \${pelmira_link} -> \${pelmira_link_target}/pelmira\")
        file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${pelmira_bin_folder}\")
        file(CREATE_LINK \"\${pelmira_link_target}/pelmira\" \"\${pelmira_link}\" SYMBOLIC)
        list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${pelmira_bin_folder}/pelmira\")")
endif()

if(UNIX AND NOT APPLE)
    include(${CMAKE_CURRENT_LIST_DIR}/linux/desktop_integration.cmake)
    include(${CMAKE_CURRENT_LIST_DIR}/linux/deb_package.cmake)
endif()
