# The documents every Debian package carries in /usr/share/doc/PACKAGE: the copyright file in the
# machine-readable format, its licence text taken from LICENSE, and the changelog, compressed as
# Debian Policy asks (gzip -9n: best compression, no name or time stamp inside).
include(GNUInstallDirs)
set(suite_doc_dir ${PROJECT_BINARY_DIR}/package-documents)

file(READ ${PROJECT_SOURCE_DIR}/LICENSE licence)
if(NOT licence MATCHES "Copyright \\(c\\) ([^\n]*)\n")
    message(FATAL_ERROR "LICENSE names no copyright holder")
endif()
set(suite_copyright "${CMAKE_MATCH_1}")
string(REGEX REPLACE "^.*\n\n(Permission is hereby granted)" "\\1" licence "${licence}")
# The copyright format indents the licence text by one space and writes an empty line as " .".
string(STRIP "${licence}" licence)
string(REPLACE "\n\n" "\n.\n" licence "${licence}")
string(REPLACE "\n" "\n " suite_license_text " ${licence}")
configure_file(${PROJECT_SOURCE_DIR}/package/copyright.in ${suite_doc_dir}/copyright @ONLY)

# suite_compressed(SOURCE): SOURCE.gz, compressed from SOURCE at build time with gzip -9n.
function(suite_compressed source)
    add_custom_command(OUTPUT ${source}.gz
        COMMAND gzip -9nkf ${source}
        DEPENDS ${source}
        VERBATIM)
endfunction()

configure_file(${PROJECT_SOURCE_DIR}/package/changelog.in ${suite_doc_dir}/changelog @ONLY)
# The time of the changelog's entry, as Debian's tools read it, is the time of every file the
# package holds (SOURCE_DATE_EPOCH); without Debian's tools, the package has the time it is made.
find_program(SUITE_DPKG_PARSECHANGELOG dpkg-parsechangelog)
if(SUITE_DPKG_PARSECHANGELOG)
    execute_process(COMMAND ${SUITE_DPKG_PARSECHANGELOG} -l ${suite_doc_dir}/changelog -STimestamp
        OUTPUT_VARIABLE SUITE_SOURCE_DATE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE
        COMMAND_ERROR_IS_FATAL ANY)
endif()
suite_compressed(${suite_doc_dir}/changelog)
add_custom_target(package_documents ALL DEPENDS ${suite_doc_dir}/changelog.gz)

set(suite_package_doc ${CMAKE_INSTALL_DATADIR}/doc/${SUITE_PACKAGE_NAME})
install(FILES ${suite_doc_dir}/copyright ${suite_doc_dir}/changelog.gz DESTINATION ${suite_package_doc})
