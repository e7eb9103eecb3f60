# Checks an installed suite under PREFIX: every program in PROGRAMS (comma-separated) has a menu
# entry, every entry passes desktop-file-validate and names an installed command, its own window
# class and an icon at every size in ICON_SIZES (comma-separated), and every icon file of the
# hicolor theme is a PNG of the size its folder names. All faults are reported, then the run
# fails.
#   cmake -DPREFIX=... -DPROGRAMS=... -DCOMMAND_PREFIX=... -DICON_SIZES=... -P this-file
foreach(variable PREFIX PROGRAMS COMMAND_PREFIX ICON_SIZES)
    if(NOT DEFINED ${variable})
        message(FATAL_ERROR "${variable} is not given")
    endif()
endforeach()
string(REPLACE "," ";" programs "${PROGRAMS}")
string(REPLACE "," ";" icon_sizes "${ICON_SIZES}")
set(applications ${PREFIX}/share/applications)
set(hicolor ${PREFIX}/share/icons/hicolor)

find_program(validator desktop-file-validate)
if(NOT validator)
    message(FATAL_ERROR "desktop-file-validate is missing (Debian package desktop-file-utils)")
endif()

set(faults)
macro(fault text)
    list(APPEND faults "${text}")
endmacro()

# The value of key in the [Desktop Entry] group of the entry's text, empty when it has none.
function(entry_value text key out)
    string(REGEX MATCH "\n${key}=([^\n]*)" found "\n${text}")
    set(${out} "${CMAKE_MATCH_1}" PARENT_SCOPE)
endfunction()

foreach(program IN LISTS programs)
    if(NOT EXISTS ${applications}/${COMMAND_PREFIX}${program}.desktop)
        fault("program ${program} has no menu entry ${COMMAND_PREFIX}${program}.desktop")
    endif()
endforeach()

file(GLOB entries ${applications}/*.desktop)
if(NOT entries)
    fault("no menu entries in ${applications}")
endif()
foreach(entry IN LISTS entries)
    get_filename_component(entry_name ${entry} NAME)
    execute_process(COMMAND ${validator} ${entry} RESULT_VARIABLE status OUTPUT_VARIABLE said
        ERROR_VARIABLE said)
    if(NOT status EQUAL 0 OR said MATCHES ": (error|warning): ")
        string(STRIP "${said}" said)
        fault("${entry_name} fails desktop-file-validate: ${said}")
    endif()

    file(READ ${entry} text)
    entry_value("${text}" Exec exec)
    string(REGEX REPLACE " .*" "" command "${exec}")
    set(program_file ${PREFIX}/bin/${command})
    execute_process(COMMAND test -f ${program_file} -a -x ${program_file} RESULT_VARIABLE status)
    if(command STREQUAL "" OR NOT status EQUAL 0)
        fault("${entry_name} names no installed program: Exec=${exec}")
    endif()

    # Qt takes the window's class from the name of the program's file.
    entry_value("${text}" StartupWMClass window_class)
    if(NOT window_class STREQUAL command)
        fault("${entry_name} groups windows of class '${window_class}', the program's are '${command}'")
    endif()

    entry_value("${text}" Icon icon)
    foreach(edge IN LISTS icon_sizes)
        if(icon STREQUAL "" OR NOT EXISTS ${hicolor}/${edge}x${edge}/apps/${icon}.png)
            fault("${entry_name} names no installed icon of ${edge} pixels: Icon=${icon}")
        endif()
    endforeach()
endforeach()

# A PNG starts with its signature and then the IHDR chunk: width and height, 4 bytes each.
file(GLOB_RECURSE pictures RELATIVE ${hicolor} ${hicolor}/*)
foreach(picture IN LISTS pictures)
    string(REGEX MATCH "^([0-9]+)x([0-9]+)/" folder "${picture}")
    set(wanted "${CMAKE_MATCH_1}x${CMAKE_MATCH_2}")
    file(READ ${hicolor}/${picture} header LIMIT 24 HEX)
    if(NOT header MATCHES "^89504e470d0a1a0a0000000d49484452(........)(........)$")
        fault("${picture} is not a PNG file")
        continue()
    endif()
    math(EXPR width "0x${CMAKE_MATCH_1}")
    math(EXPR height "0x${CMAKE_MATCH_2}")
    if(NOT folder OR NOT "${width}x${height}" STREQUAL wanted)
        fault("${picture} is a picture of ${width}x${height} pixels")
    endif()
endforeach()

if(faults)
    list(JOIN faults "\n  " report)
    message(FATAL_ERROR "The installation under ${PREFIX} has faults:\n  ${report}")
endif()
list(LENGTH entries entry_count)
message(STATUS "${entry_count} menu entries checked under ${PREFIX}")
