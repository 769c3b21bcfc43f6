/*
 * Plays short scripts through a support::Play and checks the trace that they write, the state that
 * they leave in the fighters, or the error that they end in. A script goes in as one string with
 * its commands parted by semicolons or line breaks. The trace lines are compared as text, so a
 * changed field name, field order or number format fails here.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/play.h"

namespace {

using testing::HasSubstr;

std::string traceOf(const std::string& script) {
  std::ostringstream out;
  support::Play({.trace = &out}).script(script);
  return out.str();
}

TEST(Driver, TracesWhatAFrameLeaves) {
  // The comment and the empty line must be passed over. The traced frame is 103, since 101 and 1
  // ran before it, and the five frames after "trace off" must add nothing behind the expected
  // ending.
  const std::string trace = traceOf(
      "fight versus objTavlo1 objVexa2  # a comment\n\nrun 101; set p2.x 900; key B down; run 1; trace on; run 1;"
      "trace off; run 5");
  EXPECT_THAT(trace, testing::StartsWith(R"({"frame":103,"room":"Fight_LocalVS","camera":0,)"
                                         R"("view":{"x":482,"y":440,"w":640,"h":360},"p1":{"kind":"objTavlo1",)"
                                         R"("x":704,"y":704,"xspeed":0,"yspeed":0.2,"hp":100,"ki":100,"form":0,)"
                                         R"("state":2,"action":1,"combo":0,"sprite":"TavloIdle","picture":0.4,)"));
  EXPECT_THAT(trace, testing::EndsWith(R"("made":[{"kind":"objBullet4","x":885,"y":679,"sprite":"sKiBlast2"}],)"
                                       R"("sounds":[{"name":"soundKi","playback":"once","priority":1}]})"
                                       "\n"));
  // With no fight begun, the camera, view and both fighters are written as null rather than left
  // out.
  EXPECT_THAT(traceOf("trace on; run 1"),
              HasSubstr(R"("room":"MainMenu","camera":null,"view":null,"p1":null,"p2":null)"));
}

TEST(Driver, OneSeedGivesOneRun) {
  const auto withSeed = [](int seed) {
    return traceOf("seed " + std::to_string(seed) + "; fight simple objPlom1 objIA_Tavlo; trace on; run 1500");
  };
  EXPECT_EQ(withSeed(7), withSeed(7));
  // Without this the test would also pass if the seed were ignored.
  EXPECT_NE(withSeed(7), withSeed(8));
}

TEST(Driver, SetsAStateByItsRoutinesName) {
  support::Play play;
  // No frame runs after the two settings, so the states read below are just what "set" left.
  play.script("fight simple objTavlo1 objIA_Plom; set p1.state PlayerState_TavloAttack; set p2.state IA_FlyToPlayer");
  EXPECT_EQ(play.p1().state, play.p1().moves.attack);
  EXPECT_EQ(play.p2().state, core::IA_FlyToPlayer);
}

TEST(Driver, NamesTheLineAndTheReason) {
  const std::string fight = "fight simple objPlom1 objIA_Plom;";
  const std::vector<std::pair<std::string, std::string>> cases{
      {"run 1; dance", "line 2: no command 'dance'"},
      {"run", "line 1: expected frames"},
      {"run -1", "not '-1'"},
      {"run 1 2", "unexpected '2'"},
      {"key F2 down", "expected a key"},
      {"pad 8 connect", "a pad slot"},
      {"pointer nan 0 down", "not 'nan'"},
      {"fight versus objTavlo1 objIA_Plom", "expected a side-2 fighter"},
      {"set p1.hp 1", "no fight is running"},
      {fight + "set p1.form 1", "from 0 to 0"},
      {fight + "set p1.state 779", "no state 779"},
      {fight + "set p1.state IA_Normal", "no state 779"},
      {fight + "set p2.state EnemyState_Win", "no state 401"},
      {"fight versus objPlom1 objPlom2; set p2.state PlayerState_Win", "no state 20"},
      {"fight versus objPlom1 objPlom2; set p2.state IA_Normal", "no state 779"},
      {fight + "set p1.state PlayerState_PlomPunch", "no state named 'PlayerState_PlomPunch'"},
      {fight + "set p1.colour 1", "no field 'colour'"},
  };
  for (const auto& [script, reason] : cases) {
    // The matcher itself calls the lambda, and an exception of another type than BadLine fails the
    // case as well.
    EXPECT_THAT([text = script] { traceOf(text); }, testing::ThrowsMessage<driver::BadLine>(HasSubstr(reason)))
        << script;
  }
}

}  // namespace
