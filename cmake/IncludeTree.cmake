# tarnwick_include_tree(<target> <paths below src/...>)
# Headers are included by their path below src/, so putting src/ on a backend's include path
# would let it reach the whole program. Instead each library gets a tree of its own in the
# build folder holding links to just its folders, and publishes that: a backend that includes
# a header of the program, or of another backend, then fails to compile.
function(tarnwick_include_tree target)
    set(root ${PROJECT_BINARY_DIR}/include/${target})
    foreach(path IN LISTS ARGN)
        get_filename_component(parent ${root}/${path} DIRECTORY)
        file(MAKE_DIRECTORY ${parent})
        if(NOT EXISTS ${root}/${path})
            file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${path} ${root}/${path} SYMBOLIC)
        endif()
    endforeach()
    target_include_directories(${target} PUBLIC ${root})
endfunction()
