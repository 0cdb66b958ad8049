# Installs the game into a fresh folder and checks what a player's machine would get: the game, its
# data with nothing of a developer's games (settings, roster, saves, scratch files), every font
# reachable, the desktop's files and an icon at each size drawn. Then plays the installed game as a
# new player would, on the display it is given (the gate room's accelerated view needs one): a player
# made on the roster and launched lands in the player's own game folder and is still there after the
# game is installed again.
# cmake -DBUILD=<build folder> -DGAME=<game folder> -DPREFIX=<empty folder> -DAPP_ID=<id> -P CheckInstall.cmake
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD}" --prefix "${PREFIX}" OUTPUT_QUIET RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "cmake --install failed")
endif()

set(faults)
if(NOT EXISTS "${PREFIX}/bin/ovs")
    list(APPEND faults "no bin/ovs")
endif()
set(data "${PREFIX}/share/ovs")
# The writable parts hold only what the game ships.
foreach(part Config Save Planet)
    file(GLOB_RECURSE files RELATIVE "${data}" "${data}/${part}/*")
    foreach(file ${files})
        if(NOT file MATCHES "^(Config/Sound\\.ovss|Save/amelio\\.ovss|Planet/[^/]+\\.ovsp)$")
            list(APPEND faults "installed but not the game's: ${file}")
        endif()
    endforeach()
endforeach()
foreach(file Config/Sound.ovss Save/amelio.ovss Planet/PJW-OQI.ovsp)
    if(NOT EXISTS "${data}/${file}")
        list(APPEND faults "missing: share/ovs/${file}")
    endif()
endforeach()
file(GLOB_RECURSE stray "${data}/tmp.tmp" "${data}/ovs")
if(stray)
    list(APPEND faults "installed but not the game's: ${stray}")
endif()
# Fonts: each of the game folder's, reachable (a link's target exists).
file(GLOB fonts RELATIVE "${GAME}/Fonts" "${GAME}/Fonts/*")
foreach(font ${fonts})
    if(NOT EXISTS "${data}/Fonts/${font}")
        list(APPEND faults "font not reachable: share/ovs/Fonts/${font}")
    endif()
endforeach()
foreach(file applications/${APP_ID}.desktop metainfo/${APP_ID}.metainfo.xml)
    if(NOT EXISTS "${PREFIX}/share/${file}")
        list(APPEND faults "missing: share/${file}")
    endif()
endforeach()
file(GLOB icons RELATIVE "${GAME}/Interface/Icon" "${GAME}/Interface/Icon/*x*.png")
if(NOT icons)
    list(APPEND faults "the game folder has no icon")
endif()
foreach(icon ${icons})
    get_filename_component(size "${icon}" NAME_WE)
    if(NOT EXISTS "${PREFIX}/share/icons/hicolor/${size}/apps/${APP_ID}.png")
        list(APPEND faults "missing: the ${size} icon")
    endif()
endforeach()

# Plays a script with the installed game in the player folder "${PREFIX}/home"; false on failure.
function(play name)
    string(JOIN "" script ${ARGN})
    file(WRITE "${PREFIX}/${name}.ovsplay" "${script}")
    execute_process(COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=xcb "XDG_DATA_HOME=${PREFIX}/home"
                            "${PREFIX}/bin/ovs" --script "${PREFIX}/${name}.ovsplay" --virtual-clock
                    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT status EQUAL 0)
        set(faults ${faults} "the installed game's ${name} failed (${status}): ${output}" PARENT_SCOPE)
    endif()
endfunction()

if(NOT faults)
    play(first-game "wait 500\nkey Touche_Echap\nanswer Alpha\nclick NewPlayer\nselect LstPlayer Alpha\n"
                    "key Touche_Entrer\nwait 7000\nquit\n")
    foreach(file Config/OVS.ovss Save/ListPlayer.ovspl Save/Alpha/amelio.ovssp Save/Alpha/City.ovssp
                 Save/Alpha/Jumper.ovssp Planet/PJW-OQI.ovsp)
        if(NOT EXISTS "${PREFIX}/home/ovs/${file}")
            list(APPEND faults "after a first game, the player's folder lacks ${file}")
        endif()
    endforeach()
    file(GLOB_RECURSE written RELATIVE "${data}" "${data}/Save/*" "${data}/Config/*" "${data}/tmp.tmp")
    if(NOT written STREQUAL "Config/Sound.ovss;Save/amelio.ovss")
        list(APPEND faults "the game wrote into its installed data: ${written}")
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD}" --prefix "${PREFIX}" OUTPUT_QUIET)
    play(after-reinstall "wait 500\nkey Touche_Echap\nselect LstPlayer Alpha\nkey Touche_Entrer\nwait 7000\nquit\n")
endif()

file(REMOVE_RECURSE "${PREFIX}")
if(faults)
    list(JOIN faults "\n  " faults)
    message(FATAL_ERROR "The installation is wrong:\n  ${faults}")
endif()
