cmake_minimum_required(VERSION 3.25)
# Preprocesses probes with the core's include path (INCLUDE_PATH, a file holding it as a list):
# every header of the core's own folders and of the contract, and the generated version
# information, must be found; for every other folder below src/ (SOURCE) that holds headers,
# one of them must not be. Probes are written to WORK.
set(own_folders main_window launch sound reboot fade about help settings resources
                platform/forms platform/winapi platform/runtime)

file(READ ${INCLUDE_PATH} include_path)
set(flags)
foreach(folder IN LISTS include_path)
    list(APPEND flags -I${folder})
endforeach()
file(MAKE_DIRECTORY ${WORK})

# preprocess(<status> <errors> <headers...>): includes the headers in one probe.
function(preprocess status_out errors_out)
    set(text "")
    foreach(header IN LISTS ARGN)
        string(APPEND text "#include \"${header}\"\n")
    endforeach()
    file(WRITE ${WORK}/probe.cpp "${text}")
    execute_process(COMMAND ${COMPILER} -x c++ -std=c++20 -E ${flags} ${WORK}/probe.cpp
                    OUTPUT_FILE ${WORK}/probe.i RESULT_VARIABLE status ERROR_VARIABLE errors)
    set(${status_out} "${status}" PARENT_SCOPE)
    set(${errors_out} "${errors}" PARENT_SCOPE)
endfunction()

# What the core must reach.
set(reachable resources/VersionInfo.h)
file(GLOB contract_headers RELATIVE ${SOURCE} ${SOURCE}/platform/*.h)
list(APPEND reachable ${contract_headers})
foreach(folder IN LISTS own_folders)
    file(GLOB_RECURSE headers RELATIVE ${SOURCE} ${SOURCE}/${folder}/*.h)
    list(APPEND reachable ${headers})
endforeach()
preprocess(status errors ${reachable})
if(NOT status EQUAL 0)
    message(FATAL_ERROR "the core does not reach its own headers:\n${errors}")
endif()
list(LENGTH reachable count)
message(STATUS "the core reaches its ${count} own and contract headers")

# What it must not: one header of every other folder.
file(GLOB_RECURSE all_headers RELATIVE ${SOURCE} ${SOURCE}/*.h)
set(fenced_folders)
foreach(header IN LISTS all_headers)
    get_filename_component(folder ${header} DIRECTORY)
    set(ours FALSE)
    foreach(own IN LISTS own_folders)
        if(folder STREQUAL own OR folder MATCHES "^${own}/" OR folder STREQUAL "platform")
            set(ours TRUE)
        endif()
    endforeach()
    if(ours OR folder IN_LIST fenced_folders)
        continue()
    endif()
    list(APPEND fenced_folders ${folder})
    preprocess(status errors ${header})
    string(FIND "${errors}" "${header}" named)
    if(status EQUAL 0 OR named EQUAL -1
       OR NOT errors MATCHES "No such file or directory|file not found")
        message(FATAL_ERROR "the core reaches ${header}:\n${errors}")
    endif()
    message(STATUS "fenced off: ${folder}/ (${header})")
endforeach()
if(NOT "platform/posix" IN_LIST fenced_folders)
    message(FATAL_ERROR "no backend folder found below ${SOURCE}")
endif()
