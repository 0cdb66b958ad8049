# Run by cmake --install: puts the game's fonts in share/ovs/Fonts as links to the system's own
# files of the same name (the Debian package depends on their packages), or as copies when the
# system has none. OVS_GAME_DIR is the game folder the build made.
set(destination "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/share/ovs/Fonts")
file(MAKE_DIRECTORY "${destination}")
file(GLOB fonts "${OVS_GAME_DIR}/Fonts/*")
foreach(font ${fonts})
    get_filename_component(name "${font}" NAME)
    file(GLOB_RECURSE system "/usr/share/fonts/*/${name}")
    if(system)
        list(GET system 0 system)
        message(STATUS "Linking: ${destination}/${name} -> ${system}")
        file(REMOVE "${destination}/${name}")
        file(CREATE_LINK "${system}" "${destination}/${name}" SYMBOLIC)
    else()
        file(INSTALL "${font}" DESTINATION "${CMAKE_INSTALL_PREFIX}/share/ovs/Fonts")
    endif()
endforeach()
