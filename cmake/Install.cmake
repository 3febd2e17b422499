# What `cmake --install` puts where, and the Debian package `cpack -G DEB` makes of it. The whole
# data folder is installed, so every data file the build writes there is shipped without a rule.
include(GNUInstallDirs)

install(TARGETS swarodi-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(TARGET swarodi)
  install(TARGETS swarodi RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
install(DIRECTORY ${SWARODI_DATA_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/swarodi)

set(desktop_sources ${CMAKE_SOURCE_DIR}/app/desktop)
install(FILES ${desktop_sources}/swarodi.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${desktop_sources}/swarodi-mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
        RENAME swarodi.xml)
install(FILES ${desktop_sources}/org.swarodi.swarodi.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${desktop_sources}/swarodi.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

find_program(RSVG_CONVERT rsvg-convert REQUIRED)
set(icon_outputs)
foreach(size 16 24 32 48 64 128 256)
  set(icon ${CMAKE_BINARY_DIR}/icons/${size}/swarodi.png)
  add_custom_command(OUTPUT ${icon}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icons/${size}
    COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} ${desktop_sources}/swarodi.svg -o ${icon}
    DEPENDS ${desktop_sources}/swarodi.svg
    COMMENT "Drawing the ${size} pixel icon")
  list(APPEND icon_outputs ${icon})
  install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

# Debian ships manual pages compressed, without a time stamp so the package is reproducible.
find_program(GZIP gzip REQUIRED)
set(man_outputs)
foreach(page swarodi.1 swarodi-cli.1)
  set(compressed ${CMAKE_BINARY_DIR}/man/${page}.gz)
  add_custom_command(OUTPUT ${compressed}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man
    COMMAND ${GZIP} -9n -c ${CMAKE_SOURCE_DIR}/app/man/${page} > ${compressed}
    DEPENDS ${CMAKE_SOURCE_DIR}/app/man/${page}
    COMMENT "Compressing the manual page ${page}")
  list(APPEND man_outputs ${compressed})
  install(FILES ${compressed} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()
add_custom_target(desktop-files ALL DEPENDS ${icon_outputs} ${man_outputs})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME swarodi)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "editor and player for Carnatic music notation")
set(CPACK_PACKAGE_DESCRIPTION "Type a composition in sargam notation, choose a melakarta, a sruthi, a flute or \
veena, a tempo, an echo and a thaalam, and hear it with a tanpura-like drone and beats. Lessons from \
sarali varisai to varnams, a gamakam reference and WAV export are included.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Swarodi developers <developers@swarodi.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION sound)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fluid-soundfont-gm")
include(CPack)
