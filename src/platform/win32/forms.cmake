# The forms runtime on the plain Win32 API, and the wiring of every Windows backend.
target_sources(platform_win32 PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/forms/BaseWindow.cpp
    ${CMAKE_CURRENT_LIST_DIR}/forms/ControlWindows.cpp
    ${CMAKE_CURRENT_LIST_DIR}/forms/FontCache.cpp
    ${CMAKE_CURRENT_LIST_DIR}/forms/FormImage.cpp
    ${CMAKE_CURRENT_LIST_DIR}/forms/InputBoxWindow.cpp
    ${CMAKE_CURRENT_LIST_DIR}/forms/PictureIcon.cpp
    ${CMAKE_CURRENT_LIST_DIR}/forms/Win32Dialogs.cpp
    ${CMAKE_CURRENT_LIST_DIR}/forms/Win32FormsGdi.cpp
    ${CMAKE_CURRENT_LIST_DIR}/forms/Win32FormsHost.cpp
    ${CMAKE_CURRENT_LIST_DIR}/forms/Win32FormView.cpp
    ${CMAKE_CURRENT_LIST_DIR}/forms/Win32PopupMenu.cpp
)
target_link_libraries(platform_win32 PUBLIC comctl32 user32 gdi32)
