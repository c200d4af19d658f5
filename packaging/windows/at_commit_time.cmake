# Runs a command with SOURCE_DATE_EPOCH set to the commit's time, unless it is set already, as
# the Debian package takes its times: what the command makes then carries the same times
# from every build of one commit. Outside a git checkout, the time of the run.
# Usage: cmake -DSOURCE_DIR=DIR -P at_commit_time.cmake COMMAND ARGUMENT...
set(CPACK_GEKALKA_SOURCE_DIR ${SOURCE_DIR})
include(${CMAKE_CURRENT_LIST_DIR}/../source_date.cmake)
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
    string(TIMESTAMP now "%s" UTC)
    set(ENV{SOURCE_DATE_EPOCH} ${now})
endif()
# The arguments after the script's own: cmake, -DSOURCE_DIR=..., -P, this script.
set(command "")
math(EXPR last "${CMAKE_ARGC} - 1")
foreach(index RANGE 4 ${last})
    list(APPEND command "${CMAKE_ARGV${index}}")
endforeach()
execute_process(COMMAND ${command} RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "${command}: ${failed}")
endif()
