// The lines the program writes to standard output for whoever watches it run
// (list positions, rewritten heating times, files not read or written). Each
// line is flushed at once, so that it is never lost or reordered when the
// output goes to a pipe or a file. Every such line goes through diagnostic():
// the tests read these lines (captureStdout) and compare them word for word,
// so a line's text is part of the program's behaviour, typos and German
// words included.
#ifndef DIAGNOSTICS_H
#define DIAGNOSTICS_H

// printf-style; writes the text as one line (a line end is added when the
// text lacks one) and flushes.
void diagnostic(const char *format, ...) __attribute__((format(printf, 1, 2)));

#endif // DIAGNOSTICS_H
