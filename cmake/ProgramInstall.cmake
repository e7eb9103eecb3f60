# How a program reaches a desktop: its command, its menu entry and its icon in the hicolor theme.
# Everything follows from the program's name; a new program needs only its line in the table of
# comments below.
include(GNUInstallDirs)

# Every installed command starts with this, so that short names such as "key" or "dialog" never
# clash with commands of the system. The menu entry, the icon and the window class carry the
# same name.
set(SUITE_COMMAND_PREFIX "docview-")

# The icon sizes of the hicolor theme that each program's icon is drawn at.
set(SUITE_ICON_SIZES 16 32 48)

# The menu entry's comment: what the program shows, in one line.
set(suite_comment_fractal "an escape-time fractal computed on double-click into a 24-bit image, saved as BMP, JPEG, GIF or PNG")
set(suite_comment_serializer "typed text kept in a serializable record, stored through the File commands")
set(suite_comment_writer "typed text in a document member with the modified flag")
set(suite_comment_mouse "left clicks and typed characters drawn from the click point, with a caret")
set(suite_comment_key "typed text drawn centred in the view")
set(suite_comment_dialog "a modal dialog opened from a menu command")
set(suite_comment_filer "a dialog that writes a file and reads it back byte by byte from its end")
set(suite_comment_starter "an edit box and a push button")
set(suite_comment_choice "radio buttons setting check boxes")
set(suite_comment_radios "radio buttons alone")
set(suite_comment_maps "three check boxes")
set(suite_comment_lists "a list box")
set(suite_comment_slider "a track bar")
set(suite_comment_combos "a combo box")

# Text with its first letter in upper case.
function(suite_capitalize text out)
    string(SUBSTRING "${text}" 0 1 first)
    string(SUBSTRING "${text}" 1 -1 rest)
    string(TOUPPER "${first}" first)
    set(${out} "${first}${rest}" PARENT_SCOPE)
endfunction()

# suite_install_program(NAME): installs program NAME as command PREFIX-NAME with its menu entry
# and its icon 128, written at build time by the class library from the program's resource set.
function(suite_install_program name)
    if(NOT DEFINED suite_comment_${name})
        message(FATAL_ERROR "Program ${name} has no menu entry comment: add its line "
            "suite_comment_${name} to ${CMAKE_CURRENT_FUNCTION_LIST_FILE}")
    endif()
    set(command "${SUITE_COMMAND_PREFIX}${name}")
    set_property(GLOBAL APPEND PROPERTY SUITE_PROGRAMS ${name})

    # Installed under another name, the program is copied as a file, so it is stripped here when
    # the install asks for it (cmake --install --strip, the package), as installed targets are.
    install(PROGRAMS $<TARGET_FILE:${name}> DESTINATION ${CMAKE_INSTALL_BINDIR} RENAME ${command})
    install(CODE "if(CMAKE_INSTALL_DO_STRIP)
        execute_process(COMMAND \"${CMAKE_STRIP}\"
            \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/${command}\"
            COMMAND_ERROR_IS_FATAL ANY)
    endif()")

    suite_capitalize("${name}" entry_name)
    suite_capitalize("${suite_comment_${name}}" entry_comment)
    set(entry ${PROJECT_BINARY_DIR}/applications/${command}.desktop)
    configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/desktop-entry.in ${entry} @ONLY)
    install(FILES ${entry} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

    add_executable(${name}_icon_writer)
    # The whole library, for the resource set that its registration hands to the class library.
    target_link_libraries(${name}_icon_writer PRIVATE icon_writer
        "$<LINK_LIBRARY:WHOLE_ARCHIVE,${name}_lib>")
    set(icon_dir ${PROJECT_BINARY_DIR}/icons)
    set(pictures)
    set(arguments)
    foreach(edge IN LISTS SUITE_ICON_SIZES)
        set(picture ${icon_dir}/${command}-${edge}.png)
        list(APPEND pictures ${picture})
        list(APPEND arguments ${edge} ${picture})
        install(FILES ${picture} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${edge}x${edge}/apps
            RENAME ${command}.png)
    endforeach()
    add_custom_command(OUTPUT ${pictures}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${icon_dir}
        COMMAND $<TARGET_FILE:${name}_icon_writer> ${arguments}
        DEPENDS ${name}_icon_writer
        COMMENT "Drawing the icon of ${name}"
        VERBATIM)
    add_custom_target(${name}_icons ALL DEPENDS ${pictures})
endfunction()
