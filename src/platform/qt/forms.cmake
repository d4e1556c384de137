# The forms runtime on Qt Widgets and the drawing functions on the forms' images.
target_sources(platform_qt PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/ControlInput.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ControlTimers.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ControlWidgets.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ImageRegistry.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LeftButtonFilter.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PopupPlacement.cpp
    ${CMAKE_CURRENT_LIST_DIR}/QtFont.cpp
    ${CMAKE_CURRENT_LIST_DIR}/QtFormsHost.cpp
    ${CMAKE_CURRENT_LIST_DIR}/QtFormView.cpp
    ${CMAKE_CURRENT_LIST_DIR}/QtGdi.cpp
    ${CMAKE_CURRENT_LIST_DIR}/QtInputCodes.cpp
    ${CMAKE_CURRENT_LIST_DIR}/QtPicture.cpp
    ${CMAKE_CURRENT_LIST_DIR}/QtPopupMenu.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WindowFrame.cpp
)
