# The checker must see each fault of an installation. Every case breaks one thing in a copy of the
# suite installed under PREFIX (its programs linked, not copied) and expects the checker to fail
# with the named fault; the intact copy must pass.
#   cmake -DPREFIX=... -DWORK_DIR=... -DPROGRAMS=... -DDOCUMENT_PROGRAMS=... -DCOMMAND_PREFIX=...
#         -DICON_SIZES=... -DDOC_DIR=... -P this-file
cmake_minimum_required(VERSION 3.25)
string(REPLACE "," ";" programs "${PROGRAMS}")
list(GET programs 0 program)
set(command ${COMMAND_PREFIX}${program})
set(entry share/applications/${command}.desktop)
set(icons share/icons/hicolor)
string(REPLACE "," ";" document_programs "${DOCUMENT_PROGRAMS}")
list(GET document_programs 0 document_program)
set(document_entry share/applications/${COMMAND_PREFIX}${document_program}.desktop)
file(GLOB metainfo_files RELATIVE ${PREFIX} ${PREFIX}/share/metainfo/*${program}.metainfo.xml)
list(GET metainfo_files 0 metainfo)
get_filename_component(metainfo_name ${metainfo} NAME)
set(manual_page share/man/man1/${command}.1.gz)

# case|fault the checker reports
set(cases
    "intact|"
    "entry missing|program ${program} has no menu entry"
    "entry invalid|${command}.desktop fails desktop-file-validate"
    "program missing|${command}.desktop names no installed program"
    "other window class|${command}.desktop groups windows of class '${program}'"
    "icon missing at one size|${command}.desktop names no installed icon of 32 pixels"
    "icon not a PNG|16x16/apps/${command}.png is not a PNG file"
    "icon of another size|16x16/apps/${command}.png is a picture of 48x48 pixels"
    "scalable icon missing|${command}.desktop names no installed scalable icon"
    "no generic name|${command}.desktop has no generic name beside its name"
    "no keywords|${command}.desktop has no keywords"
    "document entry takes no file|${COMMAND_PREFIX}${document_program}.desktop takes no file"
    "metainfo missing|program ${program} has no metainfo file"
    "metainfo invalid|${metainfo_name} fails appstreamcli validate"
    "metainfo names another entry|program ${program} has no metainfo file naming ${command}.desktop"
    "manual page missing|program ${program} has no compressed manual page"
    "manual page not compressed|program ${program} has no compressed manual page"
    "copyright missing|the package has no ${DOC_DIR}/copyright"
    "changelog not compressed|${DOC_DIR}/changelog.gz is not compressed"
)

function(replace_in file from to)
    file(READ ${file} text)
    string(REPLACE "${from}" "${to}" text "${text}")
    file(WRITE ${file} "${text}")
endfunction()

function(break_copy name root)
    if(name STREQUAL "entry missing")
        file(REMOVE ${root}/${entry})
    elseif(name STREQUAL "entry invalid")
        replace_in(${root}/${entry} "Type=Application" "Type=Program")
    elseif(name STREQUAL "program missing")
        file(REMOVE ${root}/bin/${command})
    elseif(name STREQUAL "other window class")
        replace_in(${root}/${entry} "StartupWMClass=${command}" "StartupWMClass=${program}")
    elseif(name STREQUAL "icon missing at one size")
        file(REMOVE ${root}/${icons}/32x32/apps/${command}.png)
    elseif(name STREQUAL "icon not a PNG")
        file(WRITE ${root}/${icons}/16x16/apps/${command}.png "not a picture\n")
    elseif(name STREQUAL "icon of another size")
        file(COPY_FILE ${root}/${icons}/48x48/apps/${command}.png
            ${root}/${icons}/16x16/apps/${command}.png)
    elseif(name STREQUAL "scalable icon missing")
        file(REMOVE ${root}/${icons}/scalable/apps/${command}.svg)
    elseif(name STREQUAL "no generic name")
        replace_in(${root}/${entry} "GenericName=" "X-GenericName=")
    elseif(name STREQUAL "no keywords")
        replace_in(${root}/${entry} "Keywords=" "X-Keywords=")
    elseif(name STREQUAL "document entry takes no file")
        replace_in(${root}/${document_entry} " %f" "")
    elseif(name STREQUAL "metainfo missing")
        file(REMOVE ${root}/${metainfo})
    elseif(name STREQUAL "metainfo invalid")
        replace_in(${root}/${metainfo} "<metadata_license>MIT" "<metadata_license>Proprietary")
    elseif(name STREQUAL "metainfo names another entry")
        replace_in(${root}/${metainfo} "${command}.desktop" "${command}-other.desktop")
    elseif(name STREQUAL "manual page missing")
        file(REMOVE ${root}/${manual_page})
    elseif(name STREQUAL "manual page not compressed")
        file(WRITE ${root}/${manual_page} ".TH PLAIN 1\n")
    elseif(name STREQUAL "copyright missing")
        file(REMOVE ${root}/${DOC_DIR}/copyright)
    elseif(name STREQUAL "changelog not compressed")
        file(WRITE ${root}/${DOC_DIR}/changelog.gz "docview-suite (1.0.0.1) unstable\n")
    endif()
endfunction()

set(failed)
foreach(case IN LISTS cases)
    string(REPLACE "|" ";" case "${case}")
    list(GET case 0 name)
    list(LENGTH case parts)
    set(expected "")
    if(parts GREATER 1)
        list(GET case 1 expected)
    endif()

    string(MAKE_C_IDENTIFIER "${name}" folder)
    set(root ${WORK_DIR}/${folder})
    file(REMOVE_RECURSE ${root})
    file(COPY ${PREFIX}/share DESTINATION ${root})
    file(MAKE_DIRECTORY ${root}/bin)
    file(GLOB installed_programs ${PREFIX}/bin/*)
    foreach(installed IN LISTS installed_programs)
        get_filename_component(file_name ${installed} NAME)
        file(CREATE_LINK ${installed} ${root}/bin/${file_name} SYMBOLIC)
    endforeach()
    break_copy("${name}" ${root})

    execute_process(COMMAND ${CMAKE_COMMAND} -DPREFIX=${root} -DPROGRAMS=${PROGRAMS}
        -DDOCUMENT_PROGRAMS=${DOCUMENT_PROGRAMS} -DCOMMAND_PREFIX=${COMMAND_PREFIX}
        -DICON_SIZES=${ICON_SIZES} -DDOC_DIR=${DOC_DIR}
        -P ${CMAKE_CURRENT_LIST_DIR}/check_installed_entries.cmake
        RESULT_VARIABLE status OUTPUT_VARIABLE said ERROR_VARIABLE said)
    if(expected STREQUAL "")
        if(NOT status EQUAL 0)
            list(APPEND failed "${name}: the checker fails an intact copy:\n${said}")
        endif()
    elseif(status EQUAL 0)
        list(APPEND failed "${name}: the checker passes it")
    else()
        string(FIND "${said}" "${expected}" at)
        if(at EQUAL -1)
            list(APPEND failed "${name}: the checker does not say \"${expected}\":\n${said}")
        endif()
    endif()
    file(REMOVE_RECURSE ${root})
endforeach()

if(failed)
    list(JOIN failed "\n" report)
    message(FATAL_ERROR "${report}")
endif()
