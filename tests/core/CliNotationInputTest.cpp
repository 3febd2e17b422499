#include <gtest/gtest.h>

#include <cstdio>

#include "DocumentFixture.h"

namespace swarodi::test {
namespace {

std::string run(const std::string& arguments, int* status = nullptr) {
  const std::string command = std::string(SWARODI_CLI_PATH) + " " + arguments + " 2>/dev/null";
  FILE* pipe = popen(command.c_str(), "r");
  std::string out;
  char buffer[4096];
  for (size_t got; (got = fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, got);
  const int result = pclose(pipe);
  if (status) *status = WEXITSTATUS(result);
  return out;
}

TEST(CliNotationInput, InfoTellsWhatOpeningTheFileDoes) {
  ScratchFolder folder;
  writeBytes(folder.file("a.swd"), "999999 0 0101010 040 03 05 07 \"13123\" sa ri\r\nga\r\n");
  EXPECT_EQ(run(folder.file("a.swd").insert(0, "info ")),
            "{\"format\":\"current\",\"headerApplied\":true,\"MelamCode\":\"0101010\",\"melamNumber\":1,"
            "\"documentTempo\":40,\"notesPerAksharam\":3,\"laghuCount\":5,\"thaalamIndex\":7,"
            "\"beatPattern\":[1,3,1,2,3],\"messages\":[],\"text\":\"sa ri\\nga\",\"count\":\" 3\","
            "\"playDuration\":1.2}\n");

  writeBytes(folder.file("old.swd"), "0221022 500 sa\r\n");
  const std::string older = run("info " + folder.file("old.swd"));
  EXPECT_NE(older.find("\"format\":\"older\",\"headerApplied\":false"), std::string::npos) << older;
  EXPECT_NE(older.find("[\"Invalid tempo data: set the tempo correctly before playing\",\"SWARODI\"]"),
            std::string::npos);
  EXPECT_NE(older.find("\"text\":\"0221022 500 sa\""), std::string::npos);
  EXPECT_NE(older.find("\"melamNumber\":0,"), std::string::npos) << "no melam chosen yet on a fresh start";

  int status = 0;
  run("info " + folder.file("missing.swd"), &status);
  EXPECT_EQ(status, 1);
}

TEST(CliNotationInput, CompilingAFileUsesItsHeader) {
  ScratchFolder folder;
  writeBytes(folder.file("a.swd"), "999999 0 0101010 040 04 04 04 \"\" sa ri ga\r\n");
  writeBytes(folder.file("a.txt"), "sa ri ga");
  EXPECT_EQ(run("compile " + folder.file("a.swd")), run("compile --melam 1 --tempo 40 " + folder.file("a.txt")));
}

}  // namespace
}  // namespace swarodi::test
