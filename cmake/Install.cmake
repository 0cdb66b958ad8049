# Installing the game (cmake --install) and its Debian package (cpack, or ./package).
#
#   bin/ovs                      the game (games/ovs in the Debian package, as Debian keeps its games);
#                                it finds its data at ../share/ovs
#   share/ovs/                   the read-only data of the game folder, and the installed files of its
#                                writable parts (Config, Save, Planet), which the game copies into each
#                                player's own folder at start-up (src/runtime/InstalledGame.h)
#   share/applications/, share/metainfo/, share/icons/hicolor/   the desktop's entry, catalogue and icon
#
# The Debian package is two, as Debian's games are: `ovs`, the game for one architecture with the
# desktop's files, its manual page and its lintian notes, and `ovs-data`, for every architecture,
# with the 64 MB of share/ovs. Each file goes into one of the two install components, game or data.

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

# What the builder may give the catalogue entry: the project's web page, and where the screenshots of
# docs/screenshots are published. Without them the entry names neither.
set(OVS_HOMEPAGE "" CACHE STRING "The project's web page, for the package and the software centres")
set(OVS_SCREENSHOT_URL "" CACHE STRING
    "Web address where the screenshots of docs/screenshots are published, for the software centres")
# The package's version says which release it was built for (~deb12, ~deb13): ./package sets it.
set(OVS_PACKAGE_SUFFIX "" CACHE STRING "Appended to the version of the Debian package")

set(OVS_INSTALL_BINDIR bin CACHE STRING "Folder of the executable under the prefix: bin, or games")
if(NOT OVS_INSTALL_BINDIR MATCHES "^(bin|games)$")
    message(FATAL_ERROR "OVS_INSTALL_BINDIR is bin or games: the game finds its data at ../share/ovs")
endif()
install(TARGETS ovs RUNTIME DESTINATION ${OVS_INSTALL_BINDIR} COMPONENT game)
# The package's game is stripped as Debian strips it, the notes and comments of the build taken out.
option(OVS_STRIP_FOR_PACKAGE "Strip the installed game as Debian's packages are" OFF)
if(OVS_STRIP_FOR_PACKAGE)
    install(CODE "execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
                                          --strip-unneeded \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${OVS_INSTALL_BINDIR}/ovs\"
                                  RESULT_VARIABLE failed)
                  if(failed)
                      message(FATAL_ERROR \"strip failed\")
                  endif()" COMPONENT game)
endif()

# The game folder as the data steps wrote it, less the executable, what the game writes and what
# playing it left there (a developer's settings, roster and saves); the fonts are linked below.
install(DIRECTORY ${OVS_GAME_DIR}/ DESTINATION share/ovs USE_SOURCE_PERMISSIONS COMPONENT data
        PATTERN ovs EXCLUDE
        PATTERN Config EXCLUDE
        PATTERN Save EXCLUDE
        PATTERN Planet EXCLUDE
        PATTERN tmp.tmp EXCLUDE
        PATTERN Fonts EXCLUDE)
# Of the writable parts, what the game ships: the sound list, the research catalogue, the planets.
install(FILES ${OVS_GAME_DIR}/Config/Sound.ovss DESTINATION share/ovs/Config COMPONENT data)
install(FILES ${OVS_GAME_DIR}/Save/amelio.ovss DESTINATION share/ovs/Save COMPONENT data)
install(DIRECTORY ${OVS_GAME_DIR}/Planet/ DESTINATION share/ovs/Planet COMPONENT data FILES_MATCHING PATTERN "*.ovsp")
# The fonts are the system's (the package depends on theirs): links where they exist, copies otherwise.
install(CODE "set(OVS_GAME_DIR \"${OVS_GAME_DIR}\")" COMPONENT data)
install(SCRIPT ${CMAKE_CURRENT_LIST_DIR}/InstallFonts.cmake COMPONENT data)

# The desktop: menu entry, catalogue entry with the screenshots, and the icon at each size drawn.
# The menu entry starts the game by its full path: a launcher's PATH may lack /usr/games. Written
# when the game is installed, so that the path is the one it is installed to; the build folder's
# copy (for its check) names the configured one.
set(desktop_template ${PROJECT_SOURCE_DIR}/data/desktop/ovs.desktop.in)
set(OVS_EXEC ${CMAKE_INSTALL_PREFIX}/${OVS_INSTALL_BINDIR}/ovs)
configure_file(${desktop_template} ${CMAKE_BINARY_DIR}/${OVS_APP_ID}.desktop @ONLY)
install(CODE "set(OVS_APP_ID ${OVS_APP_ID})
              set(OVS_EXEC \"\${CMAKE_INSTALL_PREFIX}/${OVS_INSTALL_BINDIR}/ovs\")
              configure_file(\"${desktop_template}\"
                             \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/share/applications/${OVS_APP_ID}.desktop\" @ONLY)"
        COMPONENT game)
# The screenshots of docs/screenshots with their captions in English and French, where the builder
# says they are published; the first is the one software centres show first.
set(screenshots
    "wormhole|A wormhole open to another world|Un vortex ouvert vers un autre monde"
    "gate|The Orbalune's control room|La salle de contrôle de l'Orbalune"
    "roster|Choosing a player|Le choix du joueur"
    "loading|The city loading|Le chargement de la cité"
    "energy|The zarudiz power plant|La centrale zarudiz"
    "power-trouble|The power plant in trouble|La centrale en difficulté"
    "stock|Stock regulation|La régulation des réserves"
    "hangar|The Rerava Vodudi hangar|Le hangar des Rerava Vodudi"
    "research|Upgrades|Les améliorations"
    "selfdestruct|The self-destruct|L'autodestruction"
    "countdown|The countdown|Le compte à rebours")
set(OVS_METAINFO_SCREENSHOTS)
if(OVS_SCREENSHOT_URL)
    set(type " type=\"default\"")
    foreach(entry ${screenshots})
        string(REPLACE "|" ";" entry "${entry}")
        list(GET entry 0 file)
        list(GET entry 1 caption)
        list(GET entry 2 caption_fr)
        string(REPLACE "'" "&apos;" caption "${caption}")
        string(REPLACE "'" "&apos;" caption_fr "${caption_fr}")
        string(APPEND OVS_METAINFO_SCREENSHOTS
               "    <screenshot${type}>\n"
               "      <image>${OVS_SCREENSHOT_URL}/${file}.png</image>\n"
               "      <caption>${caption}</caption>\n"
               "      <caption xml:lang=\"fr\">${caption_fr}</caption>\n"
               "    </screenshot>\n")
        set(type)
    endforeach()
    string(PREPEND OVS_METAINFO_SCREENSHOTS "  <screenshots>\n")
    string(APPEND OVS_METAINFO_SCREENSHOTS "  </screenshots>\n")
endif()
set(OVS_METAINFO_URL)
if(OVS_HOMEPAGE)
    set(OVS_METAINFO_URL "  <url type=\"homepage\">${OVS_HOMEPAGE}</url>\n")
endif()
configure_file(${PROJECT_SOURCE_DIR}/data/desktop/ovs.metainfo.xml.in
               ${CMAKE_BINARY_DIR}/${OVS_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/${OVS_APP_ID}.metainfo.xml DESTINATION share/metainfo COMPONENT game)
install(CODE "
    file(GLOB icons \"${OVS_GAME_DIR}/Interface/Icon/*x*.png\")
    foreach(icon \${icons})
        get_filename_component(size \${icon} NAME_WE)
        file(INSTALL \${icon} DESTINATION \"\${CMAKE_INSTALL_PREFIX}/share/icons/hicolor/\${size}/apps\"
             RENAME ${OVS_APP_ID}.png)
    endforeach()" COMPONENT game)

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
                 COMMAND ${CMAKE_COMMAND} -DAPPSTREAMCLI=${OVS_APPSTREAMCLI}
                         -DFILE=${CMAKE_BINARY_DIR}/${OVS_APP_ID}.metainfo.xml "-DHOMEPAGE=${OVS_HOMEPAGE}"
                         -P ${CMAKE_CURRENT_LIST_DIR}/CheckMetainfo.cmake)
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

# The Debian packages: ovs_<version>_amd64.deb and ovs-data_<version>_all.deb (./package).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ovs)
set(OVS_PACKAGE_VERSION ${OVS_VERSION}${OVS_PACKAGE_SUFFIX})
set(CPACK_PACKAGE_VERSION ${OVS_PACKAGE_VERSION})
set(CPACK_PACKAGE_VENDOR OVS)
# Who built the package: ./package gives the builder's name and address (DEBFULLNAME and DEBEMAIL,
# or git's identity).
set(OVS_MAINTAINER "" CACHE STRING "Maintainer of the Debian package: Name <address>")
set(CPACK_PACKAGE_CONTACT "${OVS_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${OVS_MAINTAINER}")
if(OVS_HOMEPAGE)
    set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${OVS_HOMEPAGE})
endif()
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL game data)
# Debian's descriptions are in English; its translation project brings the others.
set(description_text "Orbalune Velmoris Simulation: you command the base of a city set on a
shoreless ocean. Dial the glyphs of the Orbalune, keep the city's power in
balance, lead its research, and watch over its stores and its hangar.
The game speaks English and French.")

set(CPACK_DEBIAN_GAME_PACKAGE_NAME ovs)
set(CPACK_COMPONENT_GAME_DESCRIPTION "management game of a city on an ocean world\n${description_text}")
set(CPACK_DEBIAN_DATA_PACKAGE_NAME ovs-data)
set(CPACK_DEBIAN_DATA_PACKAGE_ARCHITECTURE all)
set(CPACK_DEBIAN_DATA_PACKAGE_SECTION games)
set(CPACK_COMPONENT_DATA_DESCRIPTION "data of the OVS game
${description_text}
.
This package holds the game's pictures, sounds, videos and worlds.")

# The libraries come from what the game links (the library scan), which asks only for the public
# interface of Qt: the private call the game makes to scale its screens is looked up while it runs
# (src/shell/QtSceneScaling.cpp), so a Qt update never leaves the package uninstallable. The rest it
# loads by name: the videos' GStreamer plugins where Qt plays them through GStreamer (Qt 6.4; later
# Qt plays them through FFmpeg, which Qt's own package brings). Recommended: Qt's Wayland module for
# Wayland desktops, the French buttons of Qt's boxes, the drivers of the accelerated gate view, Qt's
# TGA plugin for the gate's textures (the game reads them itself without it) and, with GStreamer, the
# sound on machines without a sound server.
set(CPACK_DEBIAN_GAME_PACKAGE_SHLIBDEPS ON)
set(game_depends "ovs-data (= ${OVS_PACKAGE_VERSION})")
set(game_recommends "qt6-wayland, qt6-translations-l10n, libgl1-mesa-dri, qt6-image-formats-plugins")
if(Qt6_VERSION VERSION_LESS 6.5)
    string(APPEND game_depends ", gstreamer1.0-plugins-base, gstreamer1.0-plugins-good")
    string(APPEND game_recommends ", gstreamer1.0-alsa")
endif()
set(CPACK_DEBIAN_GAME_PACKAGE_DEPENDS "${game_depends}")
set(CPACK_DEBIAN_GAME_PACKAGE_RECOMMENDS "${game_recommends}")
# The fonts the game's screens use, linked from share/ovs/Fonts.
set(CPACK_DEBIAN_DATA_PACKAGE_DEPENDS "fonts-jura, fonts-dseg, fonts-liberation, fonts-dejavu-core")

# What a Debian package carries beside the game: its manual page (in English, with its French
# translation), copyright, history and, where it needs them, the notes for lintian
# (data/desktop/lintian/<package>).
configure_file(${PROJECT_SOURCE_DIR}/data/desktop/changelog.in ${CMAKE_BINARY_DIR}/debian/changelog @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/data/desktop/ovs.6 ${CMAKE_BINARY_DIR}/debian/ovs.6 COPYONLY)
configure_file(${PROJECT_SOURCE_DIR}/data/desktop/ovs.fr.6 ${CMAKE_BINARY_DIR}/debian/fr/ovs.6 COPYONLY)
foreach(file changelog ovs.6 fr/ovs.6)
    file(ARCHIVE_CREATE OUTPUT ${CMAKE_BINARY_DIR}/debian/${file}.gz PATHS ${CMAKE_BINARY_DIR}/debian/${file}
         FORMAT raw COMPRESSION GZip COMPRESSION_LEVEL 9)
endforeach()
# AppStream 1.0 (Debian 13) asks every entry for a web page; this one names none unless the builder
# gives it, and lintian reports the checker's note. Earlier checkers do not ask, and an override
# they never meet would be noted in its turn.
set(game_overrides "")
if(EXISTS ${PROJECT_SOURCE_DIR}/data/desktop/lintian/ovs)
    file(READ ${PROJECT_SOURCE_DIR}/data/desktop/lintian/ovs game_overrides)
endif()
if(NOT OVS_HOMEPAGE)
    find_program(OVS_APPSTREAMCLI appstreamcli)
    if(OVS_APPSTREAMCLI)
        execute_process(COMMAND ${OVS_APPSTREAMCLI} --version OUTPUT_VARIABLE appstream_version ERROR_QUIET)
        string(REGEX MATCH "[0-9]+\\.[0-9.]+" appstream_version "${appstream_version}")
        if(appstream_version VERSION_GREATER_EQUAL 1.0)
            string(APPEND game_overrides
                   "# No web page was given (OVS_HOMEPAGE): the entry names none rather than a made-up one.\n"
                   "ovs: appstream-metadata-validation-failed\n")
        endif()
    endif()
endif()
# Debian 12's lintian (2.116) reads the game's French texts in the binary as misspelt English;
# Debian 13's (2.122) no longer does, and would note an override it never meets.
find_program(OVS_DPKG_QUERY dpkg-query)
if(OVS_DPKG_QUERY)
    execute_process(COMMAND ${OVS_DPKG_QUERY} -W -f=\${Version} lintian OUTPUT_VARIABLE lintian_version ERROR_QUIET)
    string(REGEX MATCH "^[0-9]+\\.[0-9]+" lintian_version "${lintian_version}")
    if(lintian_version AND lintian_version VERSION_LESS 2.117)
        string(APPEND game_overrides
               "# French words and the game's own texts as it writes them, not English misspelt.\n"
               "ovs: spelling-error-in-binary acces access [usr/games/ovs]\n"
               "ovs: spelling-error-in-binary Descritpion Description [usr/games/ovs]\n"
               "ovs: spelling-error-in-binary gard guard [usr/games/ovs]\n"
               "ovs: spelling-error-in-binary informations information [usr/games/ovs]\n")
    endif()
endif()
file(REMOVE_RECURSE ${CMAKE_BINARY_DIR}/debian/lintian)
if(game_overrides)
    file(WRITE ${CMAKE_BINARY_DIR}/debian/lintian/ovs "${game_overrides}")
endif()
file(COPY ${PROJECT_SOURCE_DIR}/data/desktop/lintian/ovs-data DESTINATION ${CMAKE_BINARY_DIR}/debian/lintian)
foreach(component game data)
    set(package ovs)
    if(component STREQUAL data)
        set(package ovs-data)
    endif()
    install(FILES ${PROJECT_SOURCE_DIR}/data/desktop/copyright ${CMAKE_BINARY_DIR}/debian/changelog.gz
            DESTINATION share/doc/${package} COMPONENT ${component})
    if(EXISTS ${CMAKE_BINARY_DIR}/debian/lintian/${package})
        install(FILES ${CMAKE_BINARY_DIR}/debian/lintian/${package} DESTINATION share/lintian/overrides
                COMPONENT ${component})
    endif()
endforeach()
install(FILES ${CMAKE_BINARY_DIR}/debian/ovs.6.gz DESTINATION share/man/man6 COMPONENT game)
install(FILES ${CMAKE_BINARY_DIR}/debian/fr/ovs.6.gz DESTINATION share/man/fr/man6 COMPONENT game)
include(CPack)
