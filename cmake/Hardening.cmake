# The hardening flags that Debian builds its packages with, as dpkg-buildflags gives them with
# every hardening feature on: fortified C library calls, stack protector, read-only relocations
# bound at start (relro, now). Only these are taken; optimisation and debug flags stay the build
# type's.
find_program(SUITE_DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)

# The flags of dpkg-buildflags' KIND (CPPFLAGS, CXXFLAGS, LDFLAGS) that harden the program.
function(suite_hardening_flags kind out)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
        ${SUITE_DPKG_BUILDFLAGS} --get ${kind}
        OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(flags UNIX_COMMAND "${flags}")
    list(FILTER flags INCLUDE REGEX
        "^(-D_FORTIFY_SOURCE=|-fstack-protector|-fstack-clash-protection|-fcf-protection|-Wformat|-Werror=format-security|-Wl,-z,)")
    set(${out} ${flags} PARENT_SCOPE)
endfunction()

suite_hardening_flags(CPPFLAGS suite_hardening_cppflags)
suite_hardening_flags(CXXFLAGS suite_hardening_cxxflags)
suite_hardening_flags(LDFLAGS suite_hardening_ldflags)
add_compile_options(${suite_hardening_cppflags} ${suite_hardening_cxxflags})
add_link_options(${suite_hardening_ldflags})
list(JOIN suite_hardening_cppflags " " shown_cppflags)
list(JOIN suite_hardening_cxxflags " " shown_cxxflags)
list(JOIN suite_hardening_ldflags " " shown_ldflags)
message(STATUS "Hardening: ${shown_cppflags} ${shown_cxxflags} ${shown_ldflags}")
