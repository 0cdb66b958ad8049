# Run by cmake --install: puts the game's fonts in share/ovs/Fonts as links to the system's own
# files of the same name (the Debian package depends on their packages), or as copies when the
# system has none. OVS_GAME_DIR is the game folder the build made.
set(fonts_folder "${CMAKE_INSTALL_PREFIX}/share/ovs/Fonts")
set(destination "$ENV{DESTDIR}${fonts_folder}")
file(MAKE_DIRECTORY "${destination}")
file(GLOB fonts "${OVS_GAME_DIR}/Fonts/*")
foreach(font ${fonts})
    get_filename_component(name "${font}" NAME)
    file(GLOB_RECURSE system "/usr/share/fonts/*/${name}")
    if(system)
        list(GET system 0 system)
        # Relative within the same prefix (/usr for the package), so the link holds wherever it is unpacked.
        set(target "${system}")
        if(system MATCHES "^${CMAKE_INSTALL_PREFIX}/")
            file(RELATIVE_PATH target "${fonts_folder}" "${system}")
        endif()
        message(STATUS "Linking: ${destination}/${name} -> ${target}")
        file(REMOVE "${destination}/${name}")
        file(CREATE_LINK "${target}" "${destination}/${name}" SYMBOLIC)
    else()
        file(INSTALL "${font}" DESTINATION "${fonts_folder}")
    endif()
endforeach()
