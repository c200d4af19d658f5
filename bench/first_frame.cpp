// Starts a program on $DISPLAY and reports how soon its window comes up and what it costs
// once up: the milliseconds from exec to its first mapped top-level window and to the first
// painted (non-uniform) content of that window, its resident memory shortly after, and its
// wake-ups a second over a few idle seconds (voluntary context switches of all its threads).
// The program is ended afterwards. The window is watched through the X Damage extension,
// so its pixels are read only when it has drawn, and the watching does not slow the server.
// Usage: first_frame [--idle SECONDS] [--timeout SECONDS] -- COMMAND [ARG...]
// Prints one line, "map_ms=… paint_ms=… rss_kb=… idle_wakeups_per_s=…", and exits with 0;
// with 1 if no painted window came within the time-out (default 20 s), 2 on a usage error.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// A window of the program may vanish while it is looked at; such errors are expected.
int ignoreErrors(Display*, XErrorEvent*)
{
    return 0;
}

// The number after "key" in a /proc status file, or -1.
long statusField(const std::filesystem::path& file, std::string_view key)
{
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);)
        if (line.starts_with(key))
            return std::atol(line.c_str() + key.size());
    return -1;
}

// Every thread counts: a timer in a helper thread wakes the program as much as one in the
// main thread.
long voluntarySwitches(pid_t pid)
{
    long sum = 0;
    std::error_code error;
    const auto tasks = std::filesystem::path("/proc") / std::to_string(pid) / "task";
    for (const auto& task : std::filesystem::directory_iterator(tasks, error)) {
        const long switches = statusField(task.path() / "status", "voluntary_ctxt_switches:");
        if (switches > 0)
            sum += switches;
    }
    return sum;
}

// Whether the window shows anything but one colour, as it does once the program has drawn.
bool showsContent(Display* display, Window window)
{
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable)
        return false;
    XImage* image =
        XGetImage(display, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
    if (!image)
        return false;
    const unsigned long first = XGetPixel(image, 0, 0);
    bool varied = false;
    for (int y = 0; y < attributes.height && !varied; ++y)
        for (int x = 0; x < attributes.width && !varied; ++x)
            varied = XGetPixel(image, x, y) != first;
    XDestroyImage(image);
    return varied;
}

void end(pid_t pid)
{
    kill(pid, SIGTERM);
    // A program under valgrind writes its profile on the way out; give it time.
    for (int i = 0; i < 1000; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

int usage()
{
    std::fprintf(stderr,
                 "usage: first_frame [--idle SECONDS] [--timeout SECONDS] -- COMMAND [ARG...]\n");
    return 2;
}

} // namespace

int main(int argc, char* argv[])
{
    double idleSeconds = 2;
    double timeoutSeconds = 20;
    int i = 1;
    for (; i + 1 < argc && std::strcmp(argv[i], "--") != 0; i += 2) {
        if (std::strcmp(argv[i], "--idle") == 0)
            idleSeconds = std::atof(argv[i + 1]);
        else if (std::strcmp(argv[i], "--timeout") == 0)
            timeoutSeconds = std::atof(argv[i + 1]);
        else
            return usage();
    }
    if (i >= argc || std::strcmp(argv[i], "--") != 0 || i + 1 >= argc)
        return usage();
    char** command = argv + i + 1;

    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "first_frame: cannot open the display\n");
        return 2;
    }
    int damageEvent = 0;
    int damageError = 0;
    if (!XDamageQueryExtension(display, &damageEvent, &damageError)) {
        std::fprintf(stderr, "first_frame: the X server has no Damage extension\n");
        return 2;
    }
    XSetErrorHandler(ignoreErrors);
    fcntl(ConnectionNumber(display), F_SETFD, FD_CLOEXEC);
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const auto start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(command[0], command);
        std::perror("first_frame: exec");
        _exit(127);
    }

    Window window = 0;
    double mapped = -1;
    double painted = -1;
    bool exited = false;
    while (painted < 0 && !exited && millisecondsSince(start) < timeoutSeconds * 1000) {
        while (XPending(display) && painted < 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && !window && !event.xmap.override_redirect) {
                XWindowAttributes attributes;
                // Tiny windows are helpers of a toolkit, not the program's window.
                if (XGetWindowAttributes(display, event.xmap.window, &attributes) &&
                    attributes.width > 50 && attributes.height > 50) {
                    window = event.xmap.window;
                    mapped = millisecondsSince(start);
                    XDamageCreate(display, window, XDamageReportNonEmpty);
                    if (showsContent(display, window))
                        painted = millisecondsSince(start);
                }
            } else if (event.type == damageEvent + XDamageNotify) {
                const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
                XDamageSubtract(display, damage.damage, None, None);
                if (damage.drawable == window && showsContent(display, window))
                    painted = millisecondsSince(start);
            }
        }
        if (painted >= 0)
            break;
        exited = waitpid(pid, nullptr, WNOHANG) == pid;
        pollfd connection{ConnectionNumber(display), POLLIN, 0};
        poll(&connection, 1, 20);
    }
    if (painted < 0) {
        std::fprintf(stderr, "first_frame: %s\n",
                     exited   ? "the program ended before it painted a window"
                     : window ? "the window was not painted in time"
                              : "no window was mapped in time");
        if (!exited)
            end(pid);
        return 1;
    }

    // Let the start-up's last allocations land before memory is read.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const auto status = std::filesystem::path("/proc") / std::to_string(pid) / "status";
    const long residentKb = statusField(status, "VmRSS:");
    const long switchesBefore = voluntarySwitches(pid);
    std::this_thread::sleep_for(std::chrono::duration<double>(idleSeconds));
    const long switchesAfter = voluntarySwitches(pid);
    end(pid);

    std::printf("map_ms=%.1f paint_ms=%.1f rss_kb=%ld idle_wakeups_per_s=%.1f\n", mapped, painted,
                residentKb, idleSeconds > 0 ? (switchesAfter - switchesBefore) / idleSeconds : 0.0);
    return 0;
}
