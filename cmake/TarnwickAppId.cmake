# The desktop knows the program by one reverse-DNS id, taken from the website's domain; the
# desktop entry, the icons, the AppStream data and its launchable all carry it.
function(tarnwick_reverse_dns website out)
    string(REGEX REPLACE "^[A-Za-z]+://" "" host "${website}")
    string(REGEX REPLACE "[/:?#].*$" "" host "${host}")
    string(TOLOWER "${host}" host)
    string(REGEX REPLACE "^www\\." "" host "${host}")
    string(REPLACE "-" "_" host "${host}")
    string(REPLACE "." ";" labels "${host}")
    list(REVERSE labels)
    list(LENGTH labels count)
    # A bare domain of the maker's, not one of the program's own: name the program in the id.
    if(count LESS 3)
        list(APPEND labels ${TARNWICK_PRODUCT_NAME})
    endif()
    list(JOIN labels "." id)
    set(${out} ${id} PARENT_SCOPE)
endfunction()
tarnwick_reverse_dns("${TARNWICK_WEBSITE}" TARNWICK_APP_ID)
