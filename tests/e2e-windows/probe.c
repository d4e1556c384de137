/* Reports what the tests cannot see from X: for each visible top-level window with exactly
   the given title, its inside size and every control on it, relative to that inside.
   Prints "window|class|w|h", then "control|class|text|x|y|w|h" lines; exits 1 when none is
   found. An empty title finds the untitled ones, such as an open pop-up menu. */
#include <stdio.h>
#include <windows.h>

static HWND g_top;

static void printUtf8(const wchar_t* text)
{
    char buffer[1024];
    if (WideCharToMultiByte(CP_UTF8, 0, text, -1, buffer, sizeof buffer, NULL, NULL) > 0)
        fputs(buffer, stdout);
}

static BOOL CALLBACK printControl(HWND control, LPARAM unused)
{
    wchar_t className[64], text[256];
    RECT rect;
    (void)unused;
    GetClassNameW(control, className, 64);
    GetWindowTextW(control, text, 256);
    GetWindowRect(control, &rect);
    MapWindowPoints(NULL, g_top, (POINT*)&rect, 2);
    fputs("control|", stdout);
    printUtf8(className);
    fputs("|", stdout);
    printUtf8(text);
    printf(
        "|%ld|%ld|%ld|%ld\n", rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
    return TRUE;
}

static BOOL CALLBACK printWindow(HWND window, LPARAM title)
{
    wchar_t text[256], className[64];
    RECT client;
    if (!IsWindowVisible(window) || GetWindowTextW(window, text, 256) < 0
        || lstrcmpW(text, (const wchar_t*)title) != 0)
        return TRUE;
    g_top = window;
    GetClientRect(window, &client);
    GetClassNameW(window, className, 64);
    fputs("window|", stdout);
    printUtf8(className);
    printf("|%ld|%ld\n", client.right, client.bottom);
    EnumChildWindows(window, printControl, 0);
    return TRUE;
}

int wmain(int argc, wchar_t** argv)
{
    if (argc != 2)
        return 2;
    EnumWindows(printWindow, (LPARAM)argv[1]);
    fflush(stdout);
    return g_top ? 0 : 1;
}
