// Loading files that today's tools write, in the real korval binary: the
// ordinary output of srec_cat (S0 header, S1 records, S5 count) loads byte
// for byte, S2 and S3 records are refused by name and address, an end
// record's start address becomes PC, and a text file loads as binary with
// a warning.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

#include "terminal/tmux_session.h"

namespace {

class TerminalLoad : public TmuxSession {
 protected:
  void SetUp() override {
    TmuxSession::SetUp();
    ASSERT_EQ(std::system("srec_cat -VERSion >/dev/null 2>&1"), 0)
        << "srec_cat not found: install the srecord package (scripts/deps.sh does this for make "
           "test)";
  }
  void start_korval() {
    start(shell_quote(KORVAL_BINARY));
    ASSERT_TRUE(wait_for("command >")) << screen();
  }
  // srec_cat run in the scratch folder.
  void srec_cat(const std::string& args) const {
    ASSERT_EQ(std::system(("cd " + shell_quote(dir_) + " && srec_cat " + args).c_str()), 0) << args;
  }
};

TEST_F(TerminalLoad, SrecCatOutputLoadsByteForByte) {
  std::mt19937 rng(23);
  std::string data;
  for (int i = 0; i < 3000; ++i) data += static_cast<char>(rng());
  write_file("data.bin", data);
  srec_cat("data.bin -binary -offset 0x1000 -o prog.s19");
  const std::string records = read_file("prog.s19");
  ASSERT_EQ(records.substr(0, 2), "S0");
  ASSERT_NE(records.find("\nS5"), std::string::npos);

  start_korval();
  type_line("L prog.s19");
  ASSERT_TRUE(wait_for("Loading: prog.s19 (S) with offset 0000")) << screen();
  // korval writes back what it loaded: the same bytes.
  type_line("W 1000 1BB7");
  ASSERT_TRUE(wait_for("filename:")) << screen();
  type_line("back.bin");
  ASSERT_TRUE(wait_for("Witing from 1000 to 1BB7 to back.bin")) << screen();
  // The load said nothing but its announcement.
  EXPECT_EQ(screen().find("ERROR"), std::string::npos) << screen();
  EXPECT_EQ(screen().find("WARNING"), std::string::npos) << screen();
  type_line("Q");
  ASSERT_TRUE(wait_for("EXIT=0")) << screen();
  EXPECT_TRUE(read_file("back.bin") == data) << "the bytes differ";
}

TEST_F(TerminalLoad, WideAddressesRefusedStartAddressSetTextWarned) {
  write_file("data.bin", std::string("\x86\x41\x41\x00", 4));
  srec_cat("data.bin -binary -offset 0x0100 -o wide2.s28 -address-length=3");
  srec_cat("data.bin -binary -offset 0x0100 -o wide3.s37 -address-length=4");
  srec_cat("data.bin -binary -offset 0x0100 -execution-start-address=0x0100 -o start.s19");
  write_file("demo.asm", "* demo\n        org     $0100\n        nop\n");

  start_korval();
  type_line("L wide2.s28");
  ASSERT_TRUE(wait_for("ERROR: S2 record at address 000100:")) << screen();
  EXPECT_NE(screen().find(" only 16-bit addresses load"), std::string::npos) << screen();
  type_line("L wide3.s37");
  ASSERT_TRUE(wait_for("ERROR: S3 record at address 00000100:")) << screen();
  // Nothing of them was stored.
  type_line("D 100");
  ASSERT_TRUE(wait_for("0100  00 00 00 00")) << screen();

  type_line("L start.s19");
  ASSERT_TRUE(wait_for("PC set to the start address 0100")) << screen();
  ASSERT_TRUE(wait_for("PC:  0100")) << "the register panel\n" << screen();

  type_line("L demo.asm 200");
  ASSERT_TRUE(wait_for("Loading: demo.asm (B) at offset 0200")) << screen();
  ASSERT_TRUE(wait_for("loaded as binary: the file looks like text")) << screen();
}

// Named on the command line, the start address shows in the register panel
// as soon as the file is loaded, before any command redraws it.
TEST_F(TerminalLoad, StartAddressAtStartUp) {
  write_file("data.bin", std::string("\x86\x41\x00", 3));
  srec_cat("data.bin -binary -offset 0x0200 -execution-start-address=0x0200 -o start.s19");
  start(shell_quote(KORVAL_BINARY) + " start.s19");
  ASSERT_TRUE(wait_for(" Offset:")) << screen();
  type_line("");
  ASSERT_TRUE(wait_for("PC set to the start address 0200")) << screen();
  ASSERT_TRUE(wait_for("PC:  0200")) << screen();
}

}  // namespace
