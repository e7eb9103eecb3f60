# How a program reaches a desktop: its command, its menu entry and its icon in the hicolor theme.
# Everything follows from the program's name; a new program needs only its line in the table of
# comments below.
include(GNUInstallDirs)

# Every installed command starts with this, so that short names such as "key" or "dialog" never
# clash with commands of the system. The menu entry, the icon and the window class carry the
# same name.
set(SUITE_COMMAND_PREFIX "docview-")

# The icon sizes of the hicolor theme that each program's icon is drawn at, from its SVG picture,
# which is installed too as the scalable icon.
set(SUITE_ICON_SIZES 16 24 32 48 64 128 256)

# The programs that open a document: their menu entries take a file, their commands a FILE.
set(SUITE_DOCUMENT_PROGRAMS serializer writer mouse dialog key)

# The folder below the user's configuration folder where the programs keep their settings, one
# file each: the company key that the programs' start-up names.
set(SUITE_COMPANY_KEY "Local AppWizard-Generated Applications")

# Software centres know each program by this name and the program's own.
set(SUITE_APPSTREAM_ID_PREFIX "org.docview_suite.")

# The menu entry's comment: what the user gets to see and do, in one line and in the user's own
# words (it also follows "Shows" in the command's --help and names the manual page).
set(suite_comment_fractal "a colourful fractal picture drawn on a double click, to be saved as BMP, JPEG, GIF or PNG")
set(suite_comment_serializer "the text you type, which the File menu saves and opens again")
set(suite_comment_writer "the text you type, which the File menu saves and opens again; unsaved text is never lost unasked")
set(suite_comment_mouse "the text you type, written from where you click, with a cursor behind it")
set(suite_comment_key "the text you type, written in the middle of the window")
set(suite_comment_dialog "a dialog opened from the menu, whose text the window shows once you confirm it")
set(suite_comment_filer "a dialog that writes your text into a file and reads it back from its last letter")
set(suite_comment_starter "an edit box and a button that fills it in")
set(suite_comment_choice "radio buttons that each choose a class and tick its subjects")
set(suite_comment_radios "three radio buttons, and which one you picked")
set(suite_comment_maps "three check boxes, and which one you clicked")
set(suite_comment_lists "a list of two names, one copied out with a double click")
set(suite_comment_slider "a slider from 1 to 100, and where you let go of it")
set(suite_comment_combos "a drop-down list of two names, and the one you chose")

# The menu entry's generic name: what kind of program it is.
set(suite_generic_name_fractal "Fractal Viewer")
set(suite_generic_name_serializer "Text Record Editor")
set(suite_generic_name_writer "Text Writer")
set(suite_generic_name_mouse "Mouse Input Demonstration")
set(suite_generic_name_key "Keyboard Input Demonstration")
set(suite_generic_name_dialog "Modal Dialog Demonstration")
set(suite_generic_name_filer "File Read-Back Dialog")
set(suite_generic_name_starter "Edit Box and Button Demonstration")
set(suite_generic_name_choice "Radio Button and Check Box Demonstration")
set(suite_generic_name_radios "Radio Button Demonstration")
set(suite_generic_name_maps "Check Box Demonstration")
set(suite_generic_name_lists "List Box Demonstration")
set(suite_generic_name_slider "Track Bar Demonstration")
set(suite_generic_name_combos "Combo Box Demonstration")

# The words a menu's search finds the program by, each followed by ";".
set(suite_keywords_fractal "fractal;Mandelbrot;escape-time;image;picture;BMP;JPEG;GIF;PNG;")
set(suite_keywords_serializer "text;record;serialize;document;save;open;")
set(suite_keywords_writer "text;writer;editor;document;save;open;modified;")
set(suite_keywords_mouse "mouse;click;caret;keyboard;text;")
set(suite_keywords_key "keyboard;key;typing;text;")
set(suite_keywords_dialog "dialog;modal;edit box;document;")
set(suite_keywords_filer "file;read;write;bytes;dialog;")
set(suite_keywords_starter "edit box;button;push button;dialog;")
set(suite_keywords_choice "radio button;check box;option;dialog;")
set(suite_keywords_radios "radio button;option;dialog;")
set(suite_keywords_maps "check box;option;dialog;")
set(suite_keywords_lists "list box;list;choice;dialog;")
set(suite_keywords_slider "slider;track bar;value;dialog;")
set(suite_keywords_combos "combo box;drop-down list;choice;dialog;")

# What the program lets its user see and do, in a few sentences: the manual page's description
# and the software centre's.
set(suite_description_fractal "Fractal opens a window in which a double click computes an escape-time fractal into a 24-bit picture of the size of the window, coloured by the number of steps each point took. The picture can be saved as a BMP, JPEG, GIF or PNG file.")
set(suite_description_serializer "Serializer keeps the characters the user types in one data record and shows them in its window. The File commands save the record into a file, open it again, print it and show its print preview.")
set(suite_description_writer "Writer collects the characters the user types and shows them in its window. The File commands save the text, open it again and print it; typing marks the document as changed, so Writer asks whether to save it before the text would be lost.")
set(suite_description_mouse "Mouse shows how a window answers the mouse and the keyboard together: a left click chooses where a line of text starts, typed characters are drawn from there, and a caret stands behind the last one.")
set(suite_description_key "Key shows how a window takes typed characters: the text the user types is drawn centred in the window, so the line grows to both sides.")
set(suite_description_dialog "Dialog shows how a window opens a modal dialog and takes over what the user entered there: the text typed into the dialog's edit box is shown in the main window when the dialog is closed with OK.")
set(suite_description_filer "Filer is a dialog that writes the text of its first edit box into the file data.txt and reads the file back from its last byte to its first, showing what it read in the second edit box.")
set(suite_description_starter "Starter is the smallest of the dialog programs: an edit box and a push button that puts a fixed text into it.")
set(suite_description_choice "Choice is a dialog in which choosing a class with a radio button sets a group of check boxes to the subjects of that class and writes a score into an edit box.")
set(suite_description_radios "Radios is a dialog with three radio buttons; clicking one writes into an edit box which one was chosen.")
set(suite_description_maps "Maps is a dialog with three check boxes; clicking one writes into an edit box which one was clicked.")
set(suite_description_lists "Lists is a dialog with a list box of two names; double-clicking a line copies it into an edit box.")
set(suite_description_slider "Slider is a dialog with a track bar from 1 to 100; when the user lets go of its thumb, an edit box shows the position.")
set(suite_description_combos "Combos is a dialog with a drop-down combo box of two names; choosing one shows it in an edit box.")

# Text with its first letter in upper case.
function(suite_capitalize text out)
    string(SUBSTRING "${text}" 0 1 first)
    string(SUBSTRING "${text}" 1 -1 rest)
    string(TOUPPER "${first}" first)
    set(${out} "${first}${rest}" PARENT_SCOPE)
endfunction()

# The release date as software centres write it (2026-12-25).
string(REGEX MATCH "^[A-Za-z]+, ([0-9]+) ([A-Za-z]+) ([0-9]+)" suite_release_day "${SUITE_RELEASE_DATE}")
set(suite_release_day_of_month ${CMAKE_MATCH_1})
set(suite_release_month_name ${CMAKE_MATCH_2})
set(suite_release_year ${CMAKE_MATCH_3})
set(suite_months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(FIND suite_months "${suite_release_month_name}" month)
if(month EQUAL -1)
    message(FATAL_ERROR "SUITE_RELEASE_DATE is not a date of Debian's changelog: ${SUITE_RELEASE_DATE}")
endif()
math(EXPR month "${month} + 1" OUTPUT_FORMAT DECIMAL)
string(REGEX REPLACE "^([0-9])$" "0\\1" month "${month}")
string(REGEX REPLACE "^([0-9])$" "0\\1" day "${suite_release_day_of_month}")
set(suite_release_iso_date "${suite_release_year}-${month}-${day}")
set(suite_release_man_date "${suite_release_month_name} ${suite_release_year}")
string(REGEX REPLACE " *<.*$" "" suite_developer_name "${SUITE_MAINTAINER}")

# Every name in the table that a program must have a line in.
set(suite_program_tables comment generic_name keywords description)

# suite_install_program(NAME): installs program NAME as command PREFIX-NAME with its menu entry,
# its manual page, its software-centre entry and its icons, drawn at build time from the SVG
# picture icon.svg in the program's folder.
function(suite_install_program name)
    foreach(table IN LISTS suite_program_tables)
        if(NOT DEFINED suite_${table}_${name})
            message(FATAL_ERROR "Program ${name} has no line suite_${table}_${name} in "
                "${CMAKE_CURRENT_FUNCTION_LIST_FILE}")
        endif()
    endforeach()
    set(command "${SUITE_COMMAND_PREFIX}${name}")
    set_property(GLOBAL APPEND PROPERTY SUITE_PROGRAMS ${name})
    set_property(GLOBAL APPEND PROPERTY SUITE_PACKAGED_TARGETS ${name} ${name}_icons
        ${name}_manual_page)

    # Installed under another name, the program is copied as a file, so it is stripped here when
    # the install asks for it (cmake --install --strip, the package), as installed targets are;
    # the compiler's notes in .comment go too, as in Debian's own packages.
    install(PROGRAMS $<TARGET_FILE:${name}> DESTINATION ${CMAKE_INSTALL_BINDIR} RENAME ${command})
    install(CODE "if(CMAKE_INSTALL_DO_STRIP)
        execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment
            \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/${command}\"
            COMMAND_ERROR_IS_FATAL ANY)
    endif()")

    suite_capitalize("${name}" entry_name)
    suite_capitalize("${suite_comment_${name}}" entry_comment)
    set(entry_generic_name "${suite_generic_name_${name}}")
    set(entry_keywords "${suite_keywords_${name}}")
    set(description "${suite_description_${name}}")
    if(name IN_LIST SUITE_DOCUMENT_PROGRAMS)
        set(entry_exec "${command} %f")
    else()
        set(entry_exec "${command}")
    endif()
    set(entry ${PROJECT_BINARY_DIR}/applications/${command}.desktop)
    configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/desktop-entry.in ${entry} @ONLY)
    install(FILES ${entry} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

    set(metainfo_id "${SUITE_APPSTREAM_ID_PREFIX}${name}")
    set(metainfo ${PROJECT_BINARY_DIR}/metainfo/${metainfo_id}.metainfo.xml)
    configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/metainfo.xml.in ${metainfo} @ONLY)
    install(FILES ${metainfo} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

    suite_install_manual_page(${name})

    set(svg ${CMAKE_CURRENT_SOURCE_DIR}/icon.svg)
    install(FILES ${svg} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${command}.svg)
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
        COMMAND svg_icon_renderer ${svg} ${arguments}
        DEPENDS svg_icon_renderer ${svg}
        COMMENT "Drawing the icons of ${name}"
        VERBATIM)
    add_custom_target(${name}_icons ALL DEPENDS ${pictures})
endfunction()

# suite_install_manual_page(NAME): the manual page of program NAME's command, filled in from the
# tables above and installed compressed.
function(suite_install_manual_page name)
    set(command "${SUITE_COMMAND_PREFIX}${name}")
    # Manual pages write a hyphen that must stay one (in a command or an option) as "\-".
    string(REPLACE "-" [[\-]] man_command "${command}")
    string(TOUPPER "${command}" man_title)
    set(man_summary "${suite_comment_${name}}")
    set(man_description "${suite_description_${name}}")
    if(name IN_LIST SUITE_DOCUMENT_PROGRAMS)
        set(man_synopsis [=[[\fB\-\-\fR] [\fIFILE\fR]]=])
        set(man_file_options [[

.TP
.B \-\-
Ends the options: an argument after it is a file name, even when it starts with a hyphen.
.TP
.I FILE
The document to open at start.]])
        set(man_other_arguments "Other options are skipped with a line on standard error.")
    else()
        set(man_synopsis "")
        set(man_file_options "")
        set(man_other_arguments "Any other argument is ignored.")
    endif()
    # What the program keeps between runs. The frame programs remember where their file
    # dialogs last chose a file, the document programs also the documents last used; their
    # documents, and Fractal's pictures, enter the desktop's list of recently used files.
    string(REPLACE "-" [[\-]] man_settings "${SUITE_COMPANY_KEY}/${command}.conf")
    set(man_settings_file [[.SH FILES
.TP
.I "~/.config/@man_settings@"
The program's settings (below \fB$XDG_CONFIG_HOME\fR when that is set): ]])
    set(man_recently_used [[

.TP
.I ~/.local/share/recently\-used.xbel
The desktop's list of recently used files (below \fB$XDG_DATA_HOME\fR when that is set),
which the file dialogs and launchers of other programs offer too: ]])
    if(name IN_LIST SUITE_DOCUMENT_PROGRAMS)
        string(CONFIGURE "${man_settings_file}the four documents last used, which the File
menu lists, and the folder where its file dialogs last chose a file.${man_recently_used}each
document opened or saved is entered there.
" man_files @ONLY)
    elseif(name STREQUAL "fractal")
        string(CONFIGURE "${man_settings_file}the folder where its Save dialog last chose a
file.${man_recently_used}each picture saved is entered there.
" man_files @ONLY)
    elseif(name STREQUAL "filer")
        set(man_files [[.SH FILES
.TP
.I data.txt
In the folder the program was started in: the file that the text is written into and read
back from. It holds the text's bytes and nothing else.
]])
    else()
        set(man_files "")
    endif()
    set(page ${PROJECT_BINARY_DIR}/man/${command}.1)
    configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/manual-page.1.in ${page} @ONLY)
    suite_compressed(${page})
    add_custom_target(${name}_manual_page ALL DEPENDS ${page}.gz)
    install(FILES ${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endfunction()
