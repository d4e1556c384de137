# The version text the program shows in its About box and the help document shows beside it:
# the minor version with at least two digits, the revision with at least four ("0.00.0004").
function(tarnwick_zero_pad out value width)
    string(LENGTH "${value}" length)
    while(length LESS width)
        string(PREPEND value "0")
        math(EXPR length "${length} + 1")
    endwhile()
    set(${out} "${value}" PARENT_SCOPE)
endfunction()

tarnwick_zero_pad(tarnwick_minor_text "${PROJECT_VERSION_MINOR}" 2)
tarnwick_zero_pad(tarnwick_revision_text "${PROJECT_VERSION_PATCH}" 4)
set(TARNWICK_VERSION_TEXT "${PROJECT_VERSION_MAJOR}.${tarnwick_minor_text}.${tarnwick_revision_text}")
