# tarnwick_include_tree(<target> <paths below src/...>)
# Headers are included by their path below src/, so putting src/ on a library's include path
# would let it reach the whole program. Instead each library gets a tree of its own in the
# build folder holding links to just its folders, and publishes that: a library that includes
# a header of the program, or of a backend, that it was not given then fails to compile.
# Made afresh at every configuration, so that a folder taken out of a tree is gone from it;
# one call for each library.
function(tarnwick_include_tree target)
    set(root ${PROJECT_BINARY_DIR}/include/${target})
    file(REMOVE_RECURSE ${root})
    foreach(path IN LISTS ARGN)
        get_filename_component(parent ${root}/${path} DIRECTORY)
        file(MAKE_DIRECTORY ${parent})
        file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${path} ${root}/${path} SYMBOLIC)
    endforeach()
    target_include_directories(${target} PUBLIC ${root})
endfunction()

# tarnwick_generated_header(<target> <template> <path below src/>)
# Configures a header of <target> from its template (@VAR@ references) into a tree of the
# target's own generated headers, where its sources include it by its path below src/ as if
# it lay beside them.
function(tarnwick_generated_header target template path)
    set(root ${PROJECT_BINARY_DIR}/generated/${target})
    configure_file(${template} ${root}/${path} @ONLY)
    target_include_directories(${target} PUBLIC ${root})
endfunction()
