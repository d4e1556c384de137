/* Stands in for a system program: appends its own file name and its command line to
   stubs.log in its own folder, so that a test sees which program ran and with what. */
#include <windows.h>

static void appendUtf8(HANDLE log, const wchar_t* text)
{
    char buffer[2048];
    int length = WideCharToMultiByte(CP_UTF8, 0, text, -1, buffer, sizeof buffer, NULL, NULL);
    DWORD written;
    if (length > 1)
        WriteFile(log, buffer, (DWORD)(length - 1), &written, NULL);
}

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE previous, PWSTR arguments, int show)
{
    wchar_t path[MAX_PATH];
    (void)instance;
    (void)previous;
    (void)show;
    DWORD length = GetModuleFileNameW(NULL, path, MAX_PATH);
    if (length == 0 || length >= MAX_PATH)
        return 1;
    wchar_t* name = path;
    for (wchar_t* p = path; *p; ++p)
        if (*p == L'\\')
            name = p + 1;

    wchar_t logPath[MAX_PATH + 16];
    lstrcpynW(logPath, path, (int)(name - path) + 1);
    lstrcatW(logPath, L"stubs.log");
    HANDLE log = CreateFileW(logPath, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, NULL,
        OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, NULL);
    if (log == INVALID_HANDLE_VALUE)
        return 1;
    appendUtf8(log, name);
    appendUtf8(log, L" ");
    appendUtf8(log, arguments);
    appendUtf8(log, L"\n");
    CloseHandle(log);
    return 0;
}
