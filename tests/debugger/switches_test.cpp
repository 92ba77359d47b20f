// The command-line switches and the program file named on the command line.
#include "debugger/switches.h"
#include "debugger/command.h"
#include "debugger/commands.h"
#include "debugger/korval_core.h"
#include "korval_run.h"

#include <sys/stat.h>
#include <unistd.h>

#include "debugger/run_control.h"
#include "platform/clock.h"
#include "platform/headless.h"
#include "platform/keyboard.h"
#include "platform/video.h"

namespace {

struct SwitchCase {
  std::vector<std::string> args;
  uint8_t variant;
  const char* cpu_name;
  bool handlers;
  const char* file;
};

// clang-format off
const SwitchCase SwitchCases[] = {
    {{}, Cpu6800, "6800", true, ""},
    {{"/I-"}, Cpu6800, "6800", false, ""},
    {{"/i-", "/I+"}, Cpu6800, "6800", true, ""},
    {{"/IS01"}, Cpu6801, "6801/6803", true, ""},
    {{"/is03"}, Cpu6801, "6801/6803", true, ""},
    {{"/ISHC11"}, Cpu68HC11, "68HC11", true, ""},
    {{"/ishc11", "/IS00"}, Cpu6800, "6800", true, ""},
    // Not a switch: a path beginning with '/' is the program file (the last
    // one given); a name keeps its case.
    {{"/home/Me/Prog.m68", "/is01"}, Cpu6801, "6801/6803", true, "/home/Me/Prog.m68"},
    {{"/home/Me/Prog.m68", "/tmp"}, Cpu6800, "6800", true, "/tmp"},
    {{"first.m68", "Second"}, Cpu6800, "6800", true, "Second"},
    {{"/I-", "/ISHC11"}, Cpu68HC11, "68HC11", false, ""},
};
// clang-format on

}  // namespace

class Switches : public KorvalTest {};

TEST_F(Switches, SelectCpuHandlersAndFileName) {
  for (const SwitchCase& c : SwitchCases) {
    fresh();
    std::string label;
    for (const std::string& a : c.args) label += a + " ";
    type("\x01");  // Ctrl+A: taken by the keyboard hook only when it is installed
    run(c.args);
    EXPECT_EQ(CpuVariant, c.variant) << label;
    EXPECT_EQ(text_at(66, 2, 12), (std::string(c.cpu_name) + "            ").substr(0, 12))
        << label;
    EXPECT_EQ(InstallHandlers, c.handlers) << label;
    EXPECT_EQ(AbortRequest != 0 || StopRequest != 0, c.handlers) << label;
    EXPECT_EQ(CommandLine.arg1, c.file) << label;
  }
}

TEST_F(Switches, Hc11PanelShowsIyAndAllFlags) {
  run({"/ISHC11"});
  EXPECT_EQ(text_at(70, 5, 9), "IY:  0000");
  EXPECT_EQ(text_at(71, 8, 8), "SXHINZVC");
  EXPECT_EQ(plat::attr_at(71, 8), 0x0B);
}

TEST_F(Switches, UnknownSwitchEndsWithStatus2BeforeAnythingIsLoaded) {
  // A one-byte S1 record at 1000 and the end record.
  write_file("prog.m68", "S1041000AA41\r\nS9030000FC\r\n");
  for (const char* unknown : {"/ish11", "/ISHC1", "/X", "/I"}) {
    fresh();
    type("\r");  // the offset, were it asked
    EXPECT_EQ(run({"/IS01", unknown, "prog.m68"}), 2) << unknown;
    EXPECT_EQ(CpuVariant, Cpu6800) << unknown;
    EXPECT_EQ(SimMemory[0x1000], 0x00) << unknown;
  }
  // Found on disk, a name without a further '/' is the program file.
  EXPECT_TRUE(is_unknown_switch("/ISHC1"));
  EXPECT_FALSE(is_unknown_switch("/ishc11"));
  EXPECT_FALSE(is_unknown_switch("/tmp"));
  EXPECT_FALSE(is_unknown_switch("/no/such/file"));
  EXPECT_FALSE(is_unknown_switch("prog.m68"));
}

// korval /home/me/prog.m68: an absolute path is the program file, loaded as
// named; one that does not exist is reported with its case kept.
TEST_F(Switches, AbsolutePathIsTheProgramFile) {
  char cwd[4096];
  ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
  ASSERT_EQ(mkdir("Sub", 0755), 0);
  write_file("Sub/Prog.m68", "S1041000AA41\r\nS9030000FC\r\n");
  const std::string path = std::string(cwd) + "/Sub/Prog.m68";
  type("\r");
  run({path});
  EXPECT_EQ(CommandLine.arg1, path);
  std::string shown = rows(2, 3, 53);  // a long name wraps in the window
  shown.erase(shown.find('\n'), 1);
  EXPECT_EQ(shown.find("Loading: " + path + " (S)"), 0u) << shown;
  EXPECT_EQ(SimMemory[0x1000], 0xAA);

  fresh();
  run({std::string(cwd) + "/Sub/Missing.m68"});
  shown = rows(1, 2, 53);
  shown.erase(shown.find('\n'), 1);
  EXPECT_EQ(shown.find("Can't access " + std::string(cwd) + "/Sub/Missing.m68"), 0u) << shown;
}

TEST_F(Switches, FileIsFoundAsLFindsIt) {
  // A name without an extension is tried with .M68, in any case.
  write_file("PROG.M68", "S1041000AA41\r\nS9030000FC\r\n");
  type("\r");
  run({"prog"});
  EXPECT_EQ(rows(1, 2, 53), " Offset:\nLoading: prog.M68 (S) with offset 0000");
  EXPECT_EQ(SimMemory[0x1000], 0xAA);

  // A name with an extension is not, and neither is one that names no file.
  fresh();
  run({"prog.bin"});
  EXPECT_EQ(rows(1, 2, 53), "Can't access prog.bin\ncommand >");
  EXPECT_EQ(command_window().find("Offset"), std::string::npos);
}
