# The program's place on a Linux desktop: its menu entry, its icon at every size in the hicolor
# theme, its AppStream metadata, a manual page and the package documents, all named by the
# application ID, which the program also gives itself as its desktop file name.
set(pelmira_linux_dir ${CMAKE_CURRENT_LIST_DIR})
set(pelmira_desktop_out ${PROJECT_BINARY_DIR}/desktop)

set(PELMIRA_DESKTOP_ENTRY ${pelmira_desktop_out}/${PELMIRA_APP_ID}.desktop)
configure_file(${pelmira_linux_dir}/desktop-entry.desktop.in ${PELMIRA_DESKTOP_ENTRY} @ONLY)
configure_file(${pelmira_linux_dir}/metainfo.xml.in
               ${pelmira_desktop_out}/${PELMIRA_APP_ID}.metainfo.xml @ONLY)

configure_file(${pelmira_linux_dir}/pelmira.1.in ${pelmira_desktop_out}/pelmira.1 @ONLY)

# Debian keeps manual pages and changelogs compressed, without a time stamp, so that the
# package is the same on every build.
set(pelmira_compressed)
foreach(source IN ITEMS ${pelmira_desktop_out}/pelmira.1 ${pelmira_linux_dir}/changelog)
    cmake_path(GET source FILENAME name)
    set(output ${pelmira_desktop_out}/${name}.gz)
    add_custom_command(OUTPUT ${output}
        COMMAND sh -c "gzip -9nc \"$1\" > \"$2\"" sh ${source} ${output}
        DEPENDS ${source}
        VERBATIM)
    list(APPEND pelmira_compressed ${output})
endforeach()
add_custom_target(pelmira_desktop_documents ALL DEPENDS ${pelmira_compressed})

install(FILES ${PELMIRA_DESKTOP_ENTRY} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${pelmira_desktop_out}/${PELMIRA_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size IN LISTS PELMIRA_ICON_SIZES)
    install(FILES ${PROJECT_SOURCE_DIR}/assets/icons/pelmira-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME ${PELMIRA_APP_ID}.png)
endforeach()
install(FILES ${pelmira_desktop_out}/pelmira.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${pelmira_linux_dir}/copyright ${pelmira_desktop_out}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/pelmira)
