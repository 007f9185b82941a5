/*
 * Formats a printf-style message twice: a first vsnprintf with no buffer measures it, and a second
 * writes it into a buffer one byte longer for the terminator.
 */
#include "app/diagnostics.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

void diagnostic(const char *format, ...)
{
    va_list args;
    va_start(args, format);
    va_list again;
    // The measuring call uses up args, so the writing call needs its own copy.
    va_copy(again, args);
    const int length = std::vsnprintf(nullptr, 0, format, args);
    va_end(args);
    if (length >= 0) {
        std::vector<char> line(static_cast<size_t>(length) + 1);
        std::vsnprintf(line.data(), line.size(), format, again);
        std::fwrite(line.data(), 1, static_cast<size_t>(length), stdout);
        // A line that would run into the next one is ended here.
        if (length == 0 || line[static_cast<size_t>(length) - 1] != '\n')
            std::fputc('\n', stdout);
    }
    va_end(again);
    std::fflush(stdout);
}
