# Read by cpack as it makes the package: the package's timestamps are the commit's own date,
# as Debian's reproducible builds ask, unless SOURCE_DATE_EPOCH gives another. Outside a git
# checkout they are the time of packaging.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
    execute_process(COMMAND git -C ${CPACK_GEKALKA_SOURCE_DIR} log -1 --format=%ct
        OUTPUT_VARIABLE commit_date OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    if(commit_date MATCHES "^[0-9]+$")
        set(ENV{SOURCE_DATE_EPOCH} ${commit_date})
    endif()
endif()
