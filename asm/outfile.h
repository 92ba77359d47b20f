// A text file written through a memory buffer. Every '\n' handed to it is
// written as CR LF, the line end of DOS text files. With no FILE attached the
// text is kept in memory (used by the fuzzer and the in-memory entry point).
#pragma once

#include <cstddef>
#include <cstdio>

namespace zeb {

struct OutFile {
  FILE* file = nullptr;
  char* buf = nullptr;
  size_t len = 0;
  size_t cap = 0;
  bool open = false;
  bool keep = false;  // keep everything in memory instead of writing a file
  int error = 0;      // errno of the first write or close that failed, or 0
};

void out_open_file(OutFile& o, FILE* f);
void out_open_memory(OutFile& o);
void out_write(OutFile& o, const char* s, size_t n);  // translates '\n'
// Room for `n` more characters written straight into the buffer (no '\n'
// translation), or nullptr; out_commit then counts what was written.
char* out_reserve(OutFile& o, size_t n);
void out_commit(OutFile& o, char* end);
void out_str(OutFile& o, const char* s);
void out_flush(OutFile& o);
// Flushes and closes the FILE and frees the buffer. Returns false when any
// write or the close failed; `error` then holds the reason.
bool out_close(OutFile& o);

}  // namespace zeb
