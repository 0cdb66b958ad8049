# Fails when a file of src/ includes a header that sits higher in the house than itself, by layer or
# by folder.
# Run by the build: cmake -DSOURCE_ROOT=<src> -DMANIFEST=<layer=file list> -P CheckLayers.cmake
#
# Layers: runtime < logic < controls < screens < platform.
# Folders are floors: runtime < widgets < engine < media < the subsystems < shell < app. The
# subsystems (gate, energy, research, stock, selfdestruct) share a floor and never include one
# another: what two of them need lives lower down.
set(ranks RUNTIME LOGIC CONTROLS SCREENS PLATFORM)
set(floor_runtime 0)
set(floor_widgets 1)
set(floor_engine 2)
set(floor_media 3)
foreach(subsystem gate energy research stock selfdestruct)
    set(floor_${subsystem} 4)
endforeach()
set(floor_shell 5)
set(floor_app 6)

file(READ ${MANIFEST} entries)
foreach(entry ${entries})
    string(REPLACE "=" ";" pair "${entry}")
    list(GET pair 0 layer)
    list(GET pair 1 file)
    file(RELATIVE_PATH relative ${SOURCE_ROOT} ${file})
    set(layer_of_${relative} ${layer})
    list(APPEND files ${relative})
endforeach()

set(faults)
foreach(relative ${files})
    set(layer ${layer_of_${relative}})
    list(FIND ranks ${layer} rank)
    string(REGEX REPLACE "/.*" "" folder "${relative}")
    if(NOT DEFINED floor_${folder})
        list(APPEND faults "  src/${relative}: the folder ${folder} has no floor in cmake/CheckLayers.cmake")
        continue()
    endif()
    file(STRINGS ${SOURCE_ROOT}/${relative} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line ${includes})
        string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" header "${line}")
        if(NOT DEFINED layer_of_${header})
            continue()
        endif()
        set(included ${layer_of_${header}})
        list(FIND ranks ${included} included_rank)
        if(included_rank GREATER rank)
            string(TOLOWER "${layer}" low)
            string(TOLOWER "${included}" high)
            list(APPEND faults "  src/${relative} (${low}) includes ${header} (${high})")
        endif()
        string(REGEX REPLACE "/.*" "" included_folder "${header}")
        if(NOT included_folder STREQUAL folder)
            if(floor_${included_folder} GREATER floor_${folder})
                list(APPEND faults "  src/${relative} (folder ${folder}) includes ${header}, a higher folder")
            elseif(floor_${included_folder} EQUAL floor_${folder})
                list(APPEND faults "  src/${relative} (folder ${folder}) includes ${header}, a sibling subsystem")
            endif()
        endif()
    endforeach()
endforeach()

if(faults)
    list(JOIN faults "\n" faults)
    message(FATAL_ERROR "Includes that reach up the house:\n${faults}\n"
                        "Layers run screens -> controls -> logic -> runtime, the platform under main "
                        "only; folders run shell -> subsystems -> media -> engine -> widgets -> runtime. "
                        "Move what both sides need down to where both may reach it.")
endif()
