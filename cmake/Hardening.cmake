# The build flags that Debian builds its packages with, taken whole from dpkg-buildflags with every
# hardening feature on: optimisation and debug information as Debian's (they come after the build
# type's, so they win), fortified C library calls, stack protector, read-only relocations bound
# at start (relro, now), and the path prefix map that writes the source folder as "." into the
# programs (the file names that diagnostics carry, the debug information), so that a build in
# another folder gives the same bytes. dpkg-buildflags maps the folder it runs in, the source
# folder here.
find_program(SUITE_DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)

# dpkg-buildflags' KIND (CPPFLAGS, CXXFLAGS, LDFLAGS) as a list.
function(suite_debian_build_flags kind out)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env
        "DEB_BUILD_MAINT_OPTIONS=hardening=+all reproducible=+all"
        ${SUITE_DPKG_BUILDFLAGS} --get ${kind}
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(flags UNIX_COMMAND "${flags}")
    set(${out} ${flags} PARENT_SCOPE)
endfunction()

suite_debian_build_flags(CPPFLAGS suite_debian_cppflags)
suite_debian_build_flags(CXXFLAGS suite_debian_cxxflags)
suite_debian_build_flags(LDFLAGS suite_debian_ldflags)
if(NOT suite_debian_cxxflags MATCHES "-ffile-prefix-map=")
    message(FATAL_ERROR "dpkg-buildflags gives no path prefix map: ${suite_debian_cxxflags}")
endif()
add_compile_options(${suite_debian_cppflags} ${suite_debian_cxxflags})
add_link_options(${suite_debian_ldflags})
list(JOIN suite_debian_cppflags " " shown_cppflags)
list(JOIN suite_debian_cxxflags " " shown_cxxflags)
list(JOIN suite_debian_ldflags " " shown_ldflags)
message(STATUS "Debian's build flags: ${shown_cppflags} ${shown_cxxflags} ${shown_ldflags}")
