// Tells the viewer's main window that its scale changed, as Windows does when
// a window moves to a monitor of another scale: WM_GETDPISCALEDSIZE (the size
// the window wants at the new scale), then WM_DPICHANGED with the suggested
// rectangle. Both messages carry pointers, so their data is written into the
// viewer's own memory. The suggested rectangle keeps the window's top-left
// corner and has the size the window asked for, or, when it did not answer,
// its size scaled by the ratio of the scales (what Windows does then).
// Usage: dpichange.exe NEW_DPI OLD_DPI
// Prints the window's rectangle afterwards: "left top width height".

#include <windows.h>

#include <cstdio>
#include <cstdlib>

namespace {

struct Remote {
    HANDLE process;
    void* memory;
};

bool writeRemote(const Remote& remote, const void* data, SIZE_T size)
{
    SIZE_T written = 0;
    return WriteProcessMemory(remote.process, remote.memory, data, size, &written) && written == size;
}

bool readRemote(const Remote& remote, void* data, SIZE_T size)
{
    SIZE_T read = 0;
    return ReadProcessMemory(remote.process, remote.memory, data, size, &read) && read == size;
}

int fail(const char* what)
{
    std::fprintf(stderr, "dpichange: %s (error %lu)\n", what, GetLastError());
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3)
        return fail("usage: dpichange.exe NEW_DPI OLD_DPI");
    const int dpi = std::atoi(argv[1]);
    const int oldDpi = std::atoi(argv[2]);
    if (dpi <= 0 || oldDpi <= 0)
        return fail("the scales are positive numbers");
    HWND window = FindWindowW(nullptr, L"Quillfen Art Pack 01");
    if (!window)
        return fail("no main window");
    DWORD pid = 0;
    GetWindowThreadProcessId(window, &pid);
    Remote remote{OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, pid), nullptr};
    if (!remote.process)
        return fail("cannot open the viewer's process");
    remote.memory = VirtualAllocEx(remote.process, nullptr, sizeof(RECT), MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
    if (!remote.memory)
        return fail("cannot allocate in the viewer's memory");

    RECT before{};
    GetWindowRect(window, &before);
    SIZE size{MulDiv(before.right - before.left, dpi, oldDpi), MulDiv(before.bottom - before.top, dpi, oldDpi)};
    if (!writeRemote(remote, &size, sizeof size))
        return fail("cannot write the size");
    const LRESULT answered = SendMessageW(window, WM_GETDPISCALEDSIZE, WPARAM(dpi), LPARAM(remote.memory));
    if (answered && !readRemote(remote, &size, sizeof size))
        return fail("cannot read the size back");

    const RECT suggested{before.left, before.top, before.left + size.cx, before.top + size.cy};
    if (!writeRemote(remote, &suggested, sizeof suggested))
        return fail("cannot write the rectangle");
    SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), LPARAM(remote.memory));

    VirtualFreeEx(remote.process, remote.memory, 0, MEM_RELEASE);
    CloseHandle(remote.process);
    RECT after{};
    GetWindowRect(window, &after);
    std::printf("%ld %ld %ld %ld\n", after.left, after.top, after.right - after.left, after.bottom - after.top);
    return 0;
}
