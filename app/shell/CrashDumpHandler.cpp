/*
 * Installs process-wide handlers that, on a fatal signal or std::terminate, write a text crash
 * report with a backtrace into a dump folder and then end the process with _exit. The constructor
 * copies the folder and the kept name into fixed global buffers and prepares the alternate stack
 * and the unwinder, so the handlers later only read static storage. WriteDump builds the file
 * name, the header and the messages in FixedText buffers rather than on the heap. Both handlers
 * share g_inCrash, so a second crash during reporting exits at once.
 */
#include "app/shell/CrashDumpHandler.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>

#include <execinfo.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/WideString.h"

namespace {

// Everything the handlers touch lives in fixed storage: a crash may come
// from inside the allocator, and a signal handler must not allocate.
char g_keptName[128];
char g_folder[1024];
volatile std::sig_atomic_t g_inCrash = 0;
constexpr int kFatalSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
// A stack overflow leaves no stack for the handler: it runs on its own.
alignas(16) char g_signalStack[64 * 1024];

// A text built in a fixed buffer, cut at its end.
struct FixedText {
    // Add stops at 2047 characters and always keeps a terminating null, so an over-long folder or
    // reason is cut short instead of overflowing.
    char text[2048];
    std::size_t length = 0;

    FixedText() { text[0] = '\0'; }
    FixedText& Add(const char* s) {
        while (*s && length + 1 < sizeof text) text[length++] = *s++;
        text[length] = '\0';
        return *this;
    }
    // Digits are made least significant first and then emitted in reverse: -42 stores '2' and '4',
    // adds "-", then "4" and "2". Negating through unsigned long keeps the most negative long
    // representable.
    FixedText& Add(long number) {
        char digits[24];
        int count = 0;
        bool negative = number < 0;
        unsigned long value = negative ? 0UL - static_cast<unsigned long>(number) : static_cast<unsigned long>(number);
        do {
            digits[count++] = static_cast<char>('0' + value % 10);
            value /= 10;
        } while (value && count < 23);
        if (negative) Add("-");
        while (count > 0) {
            char one[2] = {digits[--count], '\0'};
            Add(one);
        }
        return *this;
    }
};

// tm_mon counts from zero and tm_year from 1900, hence the +1 and +1900; with no kept name the
// file name begins "dump/_" right after the folder.
void FormatDumpName(FixedText& out, const std::tm& utc) {
    out.Add(g_folder).Add("dump/").Add(g_keptName).Add("_");
    out.Add(static_cast<long>(utc.tm_mday)).Add("-").Add(static_cast<long>(utc.tm_mon + 1)).Add("-");
    out.Add(static_cast<long>(utc.tm_year + 1900)).Add("_");
    out.Add(static_cast<long>(utc.tm_hour)).Add("-").Add(static_cast<long>(utc.tm_min)).Add("-");
    out.Add(static_cast<long>(utc.tm_sec)).Add(".dmp");
}

// The loop is needed because write may accept fewer bytes than asked; EINTR retries, and any other
// error returns false with errno as write left it.
bool WriteAll(int fd, const char* text, std::size_t length) {
    while (length > 0) {
        ssize_t written = write(fd, text, length);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        text += written;
        length -= static_cast<std::size_t>(written);
    }
    return true;
}

bool WriteAll(int fd, const FixedText& text) { return WriteAll(fd, text.text, text.length); }

// The newline goes into a copy, so a report already at the buffer's limit loses its newline
// instead of overflowing.
void Report(const FixedText& report) {
    FixedText line;
    line.Add(report.text).Add("\n");
    WriteAll(STDERR_FILENO, line);
}

const char* SignalName(int signal) {
    switch (signal) {
        case SIGSEGV: return "SIGSEGV (invalid memory access)";
        case SIGBUS: return "SIGBUS (bus error)";
        case SIGFPE: return "SIGFPE (arithmetic error)";
        case SIGILL: return "SIGILL (illegal instruction)";
        case SIGABRT: return "SIGABRT (aborted)";
        default: return "a fatal signal";
    }
}

void OnFatalSignal(int signal) {
    // A crash while the report is written ends the process at once.
    if (g_inCrash) _exit(EXIT_FAILURE);
    g_inCrash = 1;
    FixedText reason;
    reason.Add("signal ").Add(static_cast<long>(signal)).Add(", ").Add(SignalName(signal));
    CCrashDumpHandler::WriteDump(reason.text);
    _exit(EXIT_FAILURE);
}

void OnTerminate() {
    if (g_inCrash) _exit(EXIT_FAILURE);
    g_inCrash = 1;
    // OnTerminate runs as an ordinary call, not in signal context, so std::string and rethrowing
    // are usable here.
    std::string reason = "std::terminate without an exception";
    // current_exception is null when terminate was called with no active exception, which leaves
    // the default reason.
    if (std::exception_ptr current = std::current_exception()) {
        try {
            std::rethrow_exception(current);
        } catch (const std::exception& e) {
            reason = std::string("uncaught exception: ") + e.what();
        } catch (...) {
            reason = "uncaught exception of an unknown type";
        }
    }
    CCrashDumpHandler::WriteDump(reason.c_str());
    _exit(EXIT_FAILURE);
}

}  // namespace

CCrashDumpHandler::CCrashDumpHandler(const std::wstring& suffix, const std::string& folder) {
    g_keptName[0] = '\0';
    g_folder[0] = '\0';
    // A folder too long for the storage would be cut: the working folder then.
    if (folder.size() < sizeof g_folder) std::memcpy(g_folder, folder.c_str(), folder.size() + 1);
    if (!suffix.empty()) {
        const std::string kept = "_" + Platform::WideToUtf8(suffix);
        // strncpy with the forced final null keeps at most 127 bytes of the kept name.
        std::strncpy(g_keptName, kept.c_str(), sizeof g_keptName - 1);
        g_keptName[sizeof g_keptName - 1] = '\0';
    }
    // The first backtrace loads the unwinder, which allocates: do it now,
    // not inside a signal handler.
    void* frame[1];
    backtrace(frame, 1);

    stack_t stack{};
    stack.ss_sp = g_signalStack;
    stack.ss_size = sizeof g_signalStack;
    // sigaltstack registers the stack for the calling thread; SA_ONSTACK below makes the handlers
    // run on it.
    sigaltstack(&stack, nullptr);

    struct sigaction action{};
    action.sa_handler = OnFatalSignal;
    sigemptyset(&action.sa_mask);
    // SA_RESETHAND restores the default action when a handler is entered, so the same signal
    // raised again during reporting takes the default action.
    action.sa_flags = SA_ONSTACK | SA_RESETHAND;
    for (int signal : kFatalSignals) sigaction(signal, &action, nullptr);
    // Uncaught exceptions reach std::terminate, which now calls OnTerminate instead of the default
    // handler.
    std::set_terminate(OnTerminate);
}

std::string CCrashDumpHandler::DumpFileName(const std::tm& utc) {
    FixedText name;
    FormatDumpName(name, utc);
    return name.text;
}

bool CCrashDumpHandler::WriteDump(const char* reason) {
    // errno is saved and restored on every return, so code interrupted by a signal sees it
    // unchanged.
    const int savedErrno = errno;
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    FixedText name;
    FormatDumpName(name, utc);

    FixedText folder;
    folder.Add(g_folder).Add("dump");
    mkdir(folder.text, 0755);  // an existing folder is fine
    int fd = open(name.text, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    FixedText report;
    if (fd < 0) {
        report.Add("Failed to create dump file '").Add(name.text).Add("' (error ").Add(static_cast<long>(errno)).Add(")");
        Report(report);
        errno = savedErrno;
        return false;
    }

    FixedText header;
    header.Add("Vantorelle crash report\nTime (UTC): ");
    header.Add(static_cast<long>(utc.tm_mday)).Add("-").Add(static_cast<long>(utc.tm_mon + 1)).Add("-");
    header.Add(static_cast<long>(utc.tm_year + 1900)).Add(" ").Add(static_cast<long>(utc.tm_hour)).Add(":");
    header.Add(static_cast<long>(utc.tm_min)).Add(":").Add(static_cast<long>(utc.tm_sec)).Add("\nReason: ");
    // Each write is tried only if the one before it succeeded; 12 is the length of
    // "\nBacktrace:\n".
    bool ok = WriteAll(fd, header) && WriteAll(fd, reason, std::strlen(reason)) && WriteAll(fd, "\nBacktrace:\n", 12);
    if (ok) {
        void* frames[128];
        int count = backtrace(frames, 128);
        // backtrace_symbols_fd writes straight into the file without allocating, unlike
        // backtrace_symbols.
        backtrace_symbols_fd(frames, count, fd);
    }
    // The first error wins: fsync and close errors count only when the writes succeeded, yet both
    // still run, so the descriptor is always closed.
    int error = ok ? 0 : errno;
    if (fsync(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (ok) {
        report.Add("Saved dump file to '").Add(name.text).Add("'");
    } else {
        report.Add("Failed to save dump file to '").Add(name.text).Add("' (error ").Add(static_cast<long>(error)).Add(")");
    }
    Report(report);
    errno = savedErrno;
    return ok;
}
