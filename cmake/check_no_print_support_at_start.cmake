# A program loads Qt's print support with the printing module when the user first prints: the
# libraries that the dynamic loader maps at its start, those it links and theirs, hold Qt Widgets
# but not Qt PrintSupport.
#   cmake -DPROGRAM=... -P this-file
if(NOT DEFINED PROGRAM)
    message(FATAL_ERROR "PROGRAM is not given")
endif()
execute_process(COMMAND ldd ${PROGRAM} RESULT_VARIABLE code OUTPUT_VARIABLE libraries
    ERROR_VARIABLE err)
if(NOT code STREQUAL "0")
    message(FATAL_ERROR "ldd ${PROGRAM} exited with ${code}: ${err}")
endif()
if(NOT libraries MATCHES "libQt6Widgets")
    message(FATAL_ERROR "${PROGRAM} does not load Qt Widgets at start, so what ldd listed tells nothing:\n${libraries}")
endif()
if(libraries MATCHES "libQt6PrintSupport")
    message(FATAL_ERROR "${PROGRAM} loads Qt PrintSupport at start:\n${libraries}")
endif()
