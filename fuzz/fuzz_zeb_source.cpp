// Fuzz target: any bytes as an assembly source. The assembler must neither
// crash nor hang, and what it writes must be well-formed S-records.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "zeb.h"
#include "zeb_object_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static FILE* quiet = std::fopen("/dev/null", "w");
  zeb::OutFile object, listing;
  long errors =
      zeb::assemble_memory(reinterpret_cast<const char*>(data), size, &object, &listing, quiet);
  if (errors < 0 || !records_well_formed(object.buf, object.len)) std::abort();
  std::free(object.buf);
  std::free(listing.buf);
  return 0;
}
