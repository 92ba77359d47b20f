// The ELF reader: libelf for the headers, segments and .symtab, libdw for
// the DWARF line table. The file's bytes are copied into a buffer libelf
// reads in place; nothing is read from disk here.
#include "symbols/elf_program.h"

#include <elfutils/libdw.h>
#include <gelf.h>
#include <libelf.h>

#include <cstdio>
#include <map>
#include <memory>

// The literal is split in two because E is a hexadecimal digit and would otherwise be taken into
// the \x7F escape. The size test turns away inputs shorter than the four magic bytes.
bool is_elf_file(std::string_view bytes) {
  return bytes.size() >= 4 && bytes.substr(0, 4) ==
                                  "\x7F"
                                  "ELF";
}

namespace {

struct ElfCloser {
  void operator()(Elf* e) const { elf_end(e); }
};
struct DwarfCloser {
  void operator()(Dwarf* d) const { dwarf_end(d); }
};

ElfResult fail(ElfStatus status, uint32_t value = 0) { return {status, value}; }

// The segments of type PT_LOAD with bytes in the file.
ElfResult read_segments(Elf* elf, std::string_view bytes, ElfProgram& p) {
  // Only p_filesz bytes are taken, so memory a segment merely reserves, such as zeroed data, is
  // not part of the result.
  size_t count = 0;
  if (elf_getphdrnum(elf, &count) != 0) return fail(ElfStatus::Damaged);
  for (size_t i = 0; i < count; ++i) {
    GElf_Phdr ph;
    if (!gelf_getphdr(elf, int(i), &ph)) return fail(ElfStatus::Damaged);
    if (ph.p_type != PT_LOAD || ph.p_filesz == 0) continue;
    // The offset is tested first so that the subtraction cannot wrap, and the two header values
    // are never added, since their sum could overflow. In a file of 1000 bytes, offset 900 with
    // size 200 fails because 200 is more than the 100 bytes left.
    if (ph.p_offset > bytes.size() || ph.p_filesz > bytes.size() - ph.p_offset)
      return fail(ElfStatus::Damaged);
    if (ph.p_paddr > 0xFFFF) return fail(ElfStatus::AboveFFFF, uint32_t(ph.p_paddr));
    // The last byte counts, not the end: address FF00 with 100h bytes ends at FFFF and passes,
    // while one byte more gives 10000 and is reported with that address.
    const uint64_t last = ph.p_paddr + ph.p_filesz - 1;
    if (last > 0xFFFF) return fail(ElfStatus::AboveFFFF, uint32_t(last));
    p.segments.push_back(
        {uint16_t(ph.p_paddr), std::string(bytes.substr(ph.p_offset, ph.p_filesz))});
  }
  if (p.segments.empty()) return fail(ElfStatus::NothingToLoad);
  return {};
}

// The assembler's own internal labels ("L0" and a control character) are
// no names a user typed.
bool has_control_character(const char* name) {
  for (; *name; ++name)
    if (static_cast<unsigned char>(*name) < 0x20) return true;
  return false;
}

// Functions, objects and untyped labels of .symtab; section and file
// symbols, the assembler's internal labels, undefined ones and values above
// FFFF are left out.
ElfResult read_symbols(Elf* elf, SymbolTable& t) {
  for (Elf_Scn* scn = elf_nextscn(elf, nullptr); scn; scn = elf_nextscn(elf, scn)) {
    GElf_Shdr sh;
    if (!gelf_getshdr(scn, &sh)) return fail(ElfStatus::Damaged);
    // A zero entry size is skipped here because the symbol count below divides by it.
    if (sh.sh_type != SHT_SYMTAB || sh.sh_entsize == 0) continue;
    Elf_Data* data = elf_getdata(scn, nullptr);
    if (!data) return fail(ElfStatus::Damaged);
    const size_t n = sh.sh_size / sh.sh_entsize;
    // Entry 0 of an ELF symbol table is the reserved null symbol, so the walk starts at 1.
    for (size_t i = 1; i < n; ++i) {
      GElf_Sym s;
      if (!gelf_getsym(data, int(i), &s)) return fail(ElfStatus::Damaged);
      const int type = GELF_ST_TYPE(s.st_info);
      if (type != STT_NOTYPE && type != STT_FUNC && type != STT_OBJECT) continue;
      if (s.st_shndx == SHN_UNDEF || s.st_value > 0xFFFF) continue;
      // For a symbol table, sh_link is the index of the section that holds its strings. The name
      // is copied into the table, so it outlives the Elf handle.
      const char* name = elf_strptr(elf, sh.sh_link, s.st_name);
      if (!name || !*name || has_control_character(name)) continue;
      t.symbols.push_back({name, uint16_t(s.st_value),
                           s.st_shndx == SHN_ABS ? SymbolKind::Constant : SymbolKind::Address});
    }
  }
  return {};
}

// The DWARF line table: each row's bytes run to the next row's address
// within its sequence.
bool read_line_table(Elf* elf, SymbolTable& t) {
  // dw is released when this function returns, before the caller ends the Elf handle it reads
  // from. A file without usable DWARF gives false, which the caller treats as a missing line map
  // and not as an error.
  std::unique_ptr<Dwarf, DwarfCloser> dw(dwarf_begin_elf(elf, DWARF_C_READ, nullptr));
  if (!dw) return false;
  std::map<std::string, uint16_t> file_numbers;
  bool any = false;
  Dwarf_Off offset = 0, next = 0;
  size_t header = 0;
  while (dwarf_nextcu(dw.get(), offset, &next, &header, nullptr, nullptr, nullptr) == 0) {
    Dwarf_Die cu;
    Dwarf_Lines* lines = nullptr;
    size_t count = 0;
    // dwarf_nextcu gives the unit's offset and its header size; the unit's first DIE stands right
    // after that header. A unit without readable lines is passed over and the walk goes on with
    // the next.
    if (dwarf_offdie(dw.get(), offset + header, &cu) &&
        dwarf_getsrclines(&cu, &lines, &count) == 0) {
      // A row's length is the distance to its successor, so the last row has none and serves only
      // as an end. Rows at 8000 and 8003 give the first a length of 3. An end-of-sequence row
      // covers no bytes, and a row sharing its successor's address is dropped.
      for (size_t i = 0; i + 1 < count; ++i) {
        Dwarf_Line* row = dwarf_onesrcline(lines, i);
        Dwarf_Line* following = dwarf_onesrcline(lines, i + 1);
        bool end = false;
        Dwarf_Addr a = 0, b = 0;
        int line = 0;
        if (!row || !following || dwarf_lineendsequence(row, &end) != 0 || end) continue;
        if (dwarf_lineaddr(row, &a) != 0 || dwarf_lineaddr(following, &b) != 0 || b <= a) continue;
        if (dwarf_lineno(row, &line) != 0 || line <= 0 || a > 0xFFFF || b - a > 0xFFFF) continue;
        const char* src = dwarf_linesrc(row, nullptr, nullptr);
        if (!src) continue;
        // Each distinct path gets one number, the index its SourceFile takes in t.files. emplace
        // leaves a known path's number alone, so the file is appended only when the path is new.
        auto [it, added] = file_numbers.emplace(src, uint16_t(t.files.size()));
        if (added) t.files.push_back({src, false, {}});
        t.lines.push_back({uint16_t(a), uint16_t(b - a), it->second, uint32_t(line)});
        any = true;
      }
    }
    offset = next;
  }
  return any;
}

}  // namespace

ElfResult read_elf_program(std::string_view bytes, ElfProgram& program) {
  // The result is built in a local p and moved out only at the end, so every early return leaves
  // program empty, even if segments had already been read.
  program = ElfProgram{};
  if (!is_elf_file(bytes)) return fail(ElfStatus::Damaged);
  // libelf requires this version call before its other functions are used.
  if (elf_version(EV_CURRENT) == EV_NONE) return fail(ElfStatus::Damaged);
  // libelf reads the buffer in place; it must stay alive as long as `elf`.
  std::string image(bytes);
  // image is declared before elf and so destroyed after it, which keeps the buffer valid until
  // elf_end has run.
  std::unique_ptr<Elf, ElfCloser> elf(elf_memory(image.data(), image.size()));
  if (!elf || elf_kind(elf.get()) != ELF_K_ELF) return fail(ElfStatus::Damaged);
  GElf_Ehdr eh;
  if (!gelf_getehdr(elf.get(), &eh)) return fail(ElfStatus::Damaged);
  if (eh.e_machine != EM_68HC11) return fail(ElfStatus::OtherMachine, eh.e_machine);
  // ET_REL is tested ahead of the general type check so that an unlinked object gets its own
  // message.
  if (eh.e_type == ET_REL) return fail(ElfStatus::Relocatable);
  if (eh.e_type != ET_EXEC) return fail(ElfStatus::NotExecutable, eh.e_type);
  if (eh.e_entry > 0xFFFF) return fail(ElfStatus::AboveFFFF, uint32_t(eh.e_entry));

  ElfProgram p;
  p.entry = uint16_t(eh.e_entry);
  if (ElfResult r = read_segments(elf.get(), image, p); r.status != ElfStatus::Read) return r;
  if (ElfResult r = read_symbols(elf.get(), p.symbols); r.status != ElfStatus::Read) return r;
  // The line table is optional, so its result becomes a flag and does not stop the load.
  // finish_symbol_table must follow both readers, because it sorts and indexes what they appended.
  p.has_line_table = read_line_table(elf.get(), p.symbols);
  finish_symbol_table(p.symbols);
  program = std::move(p);
  return {};
}

// result.value is printed only for the statuses that carry one: the machine and the type in
// decimal, the address in hexadecimal.
std::string elf_error_text(const ElfResult& result, const std::string& name) {
  char buf[64];
  switch (result.status) {
    case ElfStatus::Read: return {};
    case ElfStatus::Damaged: return name + ": ELF file cut short or damaged";
    case ElfStatus::OtherMachine:
      std::snprintf(buf, sizeof buf, " (machine %u)", unsigned(result.value));
      return name + ": not a 68HC11 program" + buf;
    case ElfStatus::Relocatable: return name + ": relocatable object, link it first";
    case ElfStatus::NotExecutable:
      std::snprintf(buf, sizeof buf, " (ELF type %u)", unsigned(result.value));
      return name + ": not an executable" + buf;
    case ElfStatus::AboveFFFF:
      std::snprintf(buf, sizeof buf, ": address %X above FFFF", unsigned(result.value));
      return name + buf;
    case ElfStatus::NothingToLoad: return name + ": no loadable segment";
  }
  return {};
}
