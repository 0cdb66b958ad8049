# Validates the catalogue entry with AppStream's own checker, as Debian's tools do. The project's web
# page is the builder's to give (OVS_HOMEPAGE): an entry without it is not faulty, so the checker's
# note that it misses one (AppStream 1.0 and later) does not count then.
# cmake -DAPPSTREAMCLI=<appstreamcli> -DFILE=<metainfo> -DHOMEPAGE=<address or empty> -P CheckMetainfo.cmake
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND ${APPSTREAMCLI} validate --no-net "${FILE}" RESULT_VARIABLE failed
                OUTPUT_VARIABLE report ERROR_VARIABLE report)
if(failed)
    string(REPLACE "\n" ";" lines "${report}")
    list(FILTER lines INCLUDE REGEX "^[EW]: ")
    if(NOT HOMEPAGE)
        list(FILTER lines EXCLUDE REGEX "url-homepage-missing")
    endif()
    if(lines)
        message(FATAL_ERROR "${report}")
    endif()
endif()
message(STATUS "${report}")
