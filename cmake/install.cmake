# Installing the game as a desktop game, and its Debian package:
#   <prefix>/bin/ladderfall                          the program
#   <prefix>/share/ladderfall/                       its art, sounds and texts
#   <prefix>/share/applications/ladderfall.desktop   the menu entry
#   <prefix>/share/icons/hicolor/NxN/apps/ladderfall.png   the icon, drawn from assets/sprites/icon.art
include(GNUInstallDirs)

set(LADDERFALL_INSTALL_ASSETS "${CMAKE_INSTALL_DATADIR}/ladderfall")
file(RELATIVE_PATH LADDERFALL_INSTALLED_ASSETS "/${CMAKE_INSTALL_BINDIR}" "/${LADDERFALL_INSTALL_ASSETS}")
target_compile_definitions(ladderfall_app_lib PRIVATE LADDERFALL_INSTALLED_ASSETS="${LADDERFALL_INSTALLED_ASSETS}")

install(TARGETS ladderfall RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/ DESTINATION ${LADDERFALL_INSTALL_ASSETS})
install(FILES ${CMAKE_SOURCE_DIR}/app/ladderfall.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

set(icons "")
foreach(size 32 64 128 256)
  set(icon ${CMAKE_BINARY_DIR}/icons/${size}/ladderfall.png)
  add_custom_command(OUTPUT ${icon}
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icons/${size}
                     COMMAND ladderfall_icon --art ${CMAKE_SOURCE_DIR}/assets/sprites --sprite icon/ladderfall
                             --size ${size} ${icon}
                     DEPENDS ladderfall_icon ${CMAKE_SOURCE_DIR}/assets/sprites/icon.art
                     COMMENT "Drawing the ${size}x${size} icon")
  install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
  list(APPEND icons ${icon})
endforeach()
add_custom_target(ladderfall_icons ALL DEPENDS ${icons})

# The Debian package: its dependencies are the shared libraries the program links (found by
# dpkg-shlibdeps, so they are the runtime halves of the set-up's -dev packages) and the
# Chinese font the game draws its texts with.
set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "ladderfall")
set(CPACK_PACKAGE_VENDOR "Ladderfall")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Climb a castle with a knight and a hand of cards")
set(CPACK_PACKAGE_DESCRIPTION "A single-player 2D action game with cards: climb the floors of a castle, fight with a weapon and a hand of up to four cards, and return to the hub castle between runs.")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Ladderfall developers <dev@ladderfall.example>")
set(CPACK_DEBIAN_PACKAGE_SECTION "games")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-wqy-microhei")
include(CPack)
