# SPDX-License-Identifier: GPL-3.0-or-later
# Installing the program: the binary, its desktop entry, its icons and its
# AppStream description, each where freedesktop desktops and software centres
# look for them. The desktop file, the icon and the metainfo share the
# application id the program announces (QGuiApplication::desktopFileName),
# TAVORIN_APP_ID from the top CMakeLists.txt.
include(GNUInstallDirs)

set(tavorin_resources ${PROJECT_SOURCE_DIR}/resources)

install(TARGETS tavorin RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The program needs only the system's libraries: no run path ($ORIGIN/../lib,
# which qt_standard_project_setup() would give) in the installed binary.
set_target_properties(tavorin PROPERTIES INSTALL_RPATH "")

install(FILES ${tavorin_resources}/${TAVORIN_APP_ID}.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${tavorin_resources}/${TAVORIN_APP_ID}.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

install(FILES ${tavorin_resources}/stopwatch.svg
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
    RENAME ${TAVORIN_APP_ID}.svg)
foreach(size 16 32 48 64 128 256)
    install(FILES ${tavorin_resources}/icons/${size}/tavorin.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
        RENAME ${TAVORIN_APP_ID}.png)
endforeach()

# The Debian package (scripts/package.sh builds it: cpack -G DEB).
set(CPACK_PACKAGE_NAME tavorin)
set(CPACK_PACKAGE_VENDOR "Tavorin developers")
set(CPACK_PACKAGE_CONTACT "Tavorin developers <equipo@tavorin.org>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_HOMEPAGE_URL "https://tavorin.org")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Reloj de ajedrez para dos jugadores / chess clock for two players")
set(CPACK_PACKAGE_INSTALL_DIRECTORY tavorin)
set(CPACK_GENERATOR DEB)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Tavorin developers <equipo@tavorin.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The long description; CPack puts the summary above it as the synopsis.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
"Tavorin es un reloj de ajedrez para dos jugadores que comparten un ordenador:
dos relojes de cuenta atrás, uno junto al otro; cada jugador termina su jugada
con su botón o con su propia tecla, con un incremento opcional, y un pitido
anuncia al ganador cuando un reloj llega a cero.

Tavorin is a chess clock for two players sharing one computer: two countdown
clocks side by side; each player ends a move with their button or their own
key, with an optional increment, and a beep names the winner when a clock
runs out.")
# dpkg-shlibdeps works out the shared libraries (Qt 6, the C++ runtime, GL,
# libcanberra for the sounds, libqt6serialport6 for the external buttons) with
# the versions the binary needs; what it
# cannot see is listed here: the Qt platform plugins that open the windows, the
# fonts the windows use and the sound theme the flag-fall sound comes from.
# Recommended: libcanberra's PulseAudio driver (PulseAudio and PipeWire
# desktops) and the Wayland platform plugin, so the clock runs natively there;
# and the voice's speech service (Qt TextToSpeech's speech-dispatcher plugin,
# speech-dispatcher and espeak-ng), without which the clock says "Voz no
# disponible" and works on.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# qt6-translations-l10n: Qt's own dialogs and menus in Spanish.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-translations-l10n, fonts-dejavu-core, fonts-liberation2")
if(TAVORIN_SOUND_SERVER)
    string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS ", sound-theme-freedesktop")
    set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libcanberra-pulse, qt6-wayland")
else()
    set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
endif()
string(APPEND CPACK_DEBIAN_PACKAGE_RECOMMENDS
    ", qt6-speech-speechd-plugin, speech-dispatcher, speech-dispatcher-espeak-ng")

# Source archives (make package_source) without build trees or repository data.
set(CPACK_SOURCE_GENERATOR TXZ)
set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git/" "/build[^/]*/" "/bench/results/" "\\\\.user$")

include(CPack)
