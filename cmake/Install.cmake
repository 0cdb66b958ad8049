# Installing the game (cmake --install) and its Debian package (cpack, or ./package).
#
#   bin/ovs                      the game (games/ovs in the Debian package, as Debian keeps its games);
#                                it finds its data at ../share/ovs
#   share/ovs/                   the read-only data of the game folder, and the installed files of its
#                                writable parts (Config, Save, Planet), which the game copies into each
#                                player's own folder at start-up (src/runtime/InstalledGame.h)
#   share/applications/, share/metainfo/, share/icons/hicolor/   the desktop's entry, catalogue and icon

set(OVS_APP_ID fr.orbalune.ovs)
target_compile_definitions(ovs PRIVATE OVS_APP_ID="${OVS_APP_ID}")

# The version: 1.0 and the revision that the loading screen shows.
set(OVS_VERSION 1.0.0)
set(version_header ${PROJECT_SOURCE_DIR}/src/shell/Version.h)
if(EXISTS ${version_header})
    file(STRINGS ${version_header} revision REGEX "Revision = [0-9]+")
    string(REGEX MATCH "[0-9]+" revision "${revision}")
    if(revision)
        set(OVS_VERSION 1.0.${revision})
    endif()
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${version_header})
endif()
# Honours SOURCE_DATE_EPOCH, so that a package built twice from the same sources is the same.
string(TIMESTAMP OVS_RELEASE_DATE "%Y-%m-%d" UTC)
string(TIMESTAMP OVS_CHANGELOG_DATE "%a, %d %b %Y %H:%M:%S +0000" UTC)

set(OVS_SCREENSHOT_URL "https://ovs.invalid/screenshots" CACHE STRING
    "Web address where the screenshots of docs/screenshots are published, for the software centres")

set(OVS_INSTALL_BINDIR bin CACHE STRING "Folder of the executable under the prefix: bin, or games")
if(NOT OVS_INSTALL_BINDIR MATCHES "^(bin|games)$")
    message(FATAL_ERROR "OVS_INSTALL_BINDIR is bin or games: the game finds its data at ../share/ovs")
endif()
install(TARGETS ovs RUNTIME DESTINATION ${OVS_INSTALL_BINDIR})

# The game folder as the data steps wrote it, less the executable, what the game writes and what
# playing it left there (a developer's settings, roster and saves); the fonts are linked below.
install(DIRECTORY ${OVS_GAME_DIR}/ DESTINATION share/ovs USE_SOURCE_PERMISSIONS
        PATTERN ovs EXCLUDE
        PATTERN Config EXCLUDE
        PATTERN Save EXCLUDE
        PATTERN Planet EXCLUDE
        PATTERN tmp.tmp EXCLUDE
        PATTERN Fonts EXCLUDE)
# Of the writable parts, what the game ships: the sound list, the research catalogue, the planets.
install(FILES ${OVS_GAME_DIR}/Config/Sound.ovss DESTINATION share/ovs/Config)
install(FILES ${OVS_GAME_DIR}/Save/amelio.ovss DESTINATION share/ovs/Save)
install(DIRECTORY ${OVS_GAME_DIR}/Planet/ DESTINATION share/ovs/Planet FILES_MATCHING PATTERN "*.ovsp")
# The fonts are the system's (the package depends on theirs): links where they exist, copies otherwise.
install(CODE "set(OVS_GAME_DIR \"${OVS_GAME_DIR}\")")
install(SCRIPT ${CMAKE_CURRENT_LIST_DIR}/InstallFonts.cmake)

# The desktop: menu entry, catalogue entry with the screenshots, and the icon at each size drawn.
configure_file(${PROJECT_SOURCE_DIR}/data/desktop/ovs.desktop.in ${CMAKE_BINARY_DIR}/${OVS_APP_ID}.desktop @ONLY)
# The screenshots of docs/screenshots with their captions; the first is the one software centres show first.
set(screenshots
    "wormhole|Un vortex ouvert vers un autre monde"
    "gate|La salle de contrôle de l'Orbalune"
    "roster|Le choix du joueur"
    "loading|Le chargement de la cité"
    "energy|La centrale zarudiz"
    "power-trouble|La centrale en difficulté"
    "stock|La régulation des réserves"
    "hangar|Le hangar des Rerava Vodudi"
    "research|Les améliorations"
    "selfdestruct|L'autodestruction"
    "countdown|Le compte à rebours")
set(OVS_METAINFO_SCREENSHOTS)
set(type " type=\"default\"")
foreach(entry ${screenshots})
    string(REPLACE "|" ";" entry "${entry}")
    list(GET entry 0 file)
    list(GET entry 1 caption)
    string(REPLACE "'" "&apos;" caption "${caption}")
    string(APPEND OVS_METAINFO_SCREENSHOTS
           "    <screenshot${type}>\n"
           "      <image>${OVS_SCREENSHOT_URL}/${file}.png</image>\n"
           "      <caption>${caption}</caption>\n"
           "    </screenshot>\n")
    set(type)
endforeach()
string(STRIP "${OVS_METAINFO_SCREENSHOTS}" OVS_METAINFO_SCREENSHOTS)
string(PREPEND OVS_METAINFO_SCREENSHOTS "    ")
configure_file(${PROJECT_SOURCE_DIR}/data/desktop/ovs.metainfo.xml.in
               ${CMAKE_BINARY_DIR}/${OVS_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/${OVS_APP_ID}.desktop DESTINATION share/applications)
install(FILES ${CMAKE_BINARY_DIR}/${OVS_APP_ID}.metainfo.xml DESTINATION share/metainfo)
install(CODE "
    file(GLOB icons \"${OVS_GAME_DIR}/Interface/Icon/*x*.png\")
    foreach(icon \${icons})
        get_filename_component(size \${icon} NAME_WE)
        file(INSTALL \${icon} DESTINATION \"\${CMAKE_INSTALL_PREFIX}/share/icons/hicolor/\${size}/apps\"
             RENAME ${OVS_APP_ID}.png)
    endforeach()")

if(OVS_TESTS)
    # The desktop's own checks of the entry and the catalogue, where their tools are installed.
    find_program(OVS_DESKTOP_FILE_VALIDATE desktop-file-validate)
    find_program(OVS_APPSTREAMCLI appstreamcli)
    if(OVS_DESKTOP_FILE_VALIDATE)
        add_test(NAME desktop_entry COMMAND ${OVS_DESKTOP_FILE_VALIDATE} ${CMAKE_BINARY_DIR}/${OVS_APP_ID}.desktop)
        set_tests_properties(desktop_entry PROPERTIES LABELS install TIMEOUT ${OVS_TEST_TIMEOUT})
    endif()
    if(OVS_APPSTREAMCLI)
        add_test(NAME appstream_metainfo
                 COMMAND ${OVS_APPSTREAMCLI} validate --no-net ${CMAKE_BINARY_DIR}/${OVS_APP_ID}.metainfo.xml)
        set_tests_properties(appstream_metainfo PROPERTIES LABELS install TIMEOUT ${OVS_TEST_TIMEOUT})
    endif()
    # Played on a display (labelled gl, so ./run-tests gives it a virtual one): the loading makes the
    # gate room's accelerated view.
    add_test(NAME installed_game
             COMMAND ${CMAKE_COMMAND} -DBUILD=${CMAKE_BINARY_DIR} -DGAME=${OVS_GAME_DIR}
                     -DPREFIX=${CMAKE_BINARY_DIR}/install-check -DAPP_ID=${OVS_APP_ID}
                     -P ${CMAKE_CURRENT_LIST_DIR}/CheckInstall.cmake)
    set_tests_properties(installed_game PROPERTIES LABELS "install;gl" TIMEOUT ${OVS_TEST_TIMEOUT})
endif()

# The Debian package: ovs_<version>_amd64.deb.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ovs)
set(CPACK_PACKAGE_VERSION ${OVS_VERSION})
set(CPACK_PACKAGE_VENDOR OVS)
set(CPACK_PACKAGE_CONTACT "OVS <ovs@localhost>" CACHE STRING "Maintainer of the Debian package")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "jeu de gestion d'une cité sur un monde océan")
set(CPACK_PACKAGE_DESCRIPTION "Orbalune Velmoris Simulation : vous commandez la base d'une
cité sur un océan sans rivage. Composez les glyphes de l'Orbalune, tenez
l'énergie de la cité, menez ses recherches, surveillez ses réserves et son
hangar. Jeu en français.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The Qt and ALSA libraries come from what the game links; the rest it loads by name: GStreamer's
# plugins for the videos, the fonts its screens use; recommended, the French buttons of Qt's boxes,
# the sound on machines without a sound server, the drivers of the accelerated gate view and Qt's
# TGA plugin for the gate's textures (the game reads them itself without it).
# The screens' scaling uses Qt's private interface, which holds for one version of Qt only: the
# library scan finds those symbols and asks for that version's qt6-base-abi by itself.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "gstreamer1.0-plugins-base, gstreamer1.0-plugins-good, fonts-jura, fonts-dseg, fonts-liberation, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, gstreamer1.0-alsa, libgl1-mesa-dri, qt6-image-formats-plugins")
# What a Debian package carries beside the game: its manual page, copyright and history.
configure_file(${PROJECT_SOURCE_DIR}/data/desktop/changelog.in ${CMAKE_BINARY_DIR}/debian/changelog @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/data/desktop/ovs.6 ${CMAKE_BINARY_DIR}/debian/ovs.6 COPYONLY)
foreach(file changelog ovs.6)
    file(ARCHIVE_CREATE OUTPUT ${CMAKE_BINARY_DIR}/debian/${file}.gz PATHS ${CMAKE_BINARY_DIR}/debian/${file}
         FORMAT raw COMPRESSION GZip COMPRESSION_LEVEL 9)
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/data/desktop/copyright ${CMAKE_BINARY_DIR}/debian/changelog.gz
        DESTINATION share/doc/ovs)
install(FILES ${CMAKE_BINARY_DIR}/debian/ovs.6.gz DESTINATION share/man/man6)
include(CPack)
