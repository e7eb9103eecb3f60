# Installs the build tree BUILD_DIR into an empty PREFIX, so that nothing of an earlier install
# is checked again.
#   cmake -DBUILD_DIR=... -DPREFIX=... -P this-file
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
    OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
