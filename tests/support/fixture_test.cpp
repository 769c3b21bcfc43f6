/*
 * Feeds good and bad input to the fixture reader and the name lookups, and checks both the values
 * and the wording of the errors. Tables go through read(), and single rows are built by hand with
 * a line number that the message must repeat. errorOf() turns a throw into text that a matcher can
 * search.
 */
#include "support/fixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>

#include "support/names.h"

// The fixture reader and the lookups by name: what a test cannot read stops it with the fixture's name and line.

namespace {

using support::FixtureError;
using support::FixtureRow;
using testing::AllOf;
using testing::HasSubstr;

// The stream overload takes the name as given, so messages say "table.txt" with no file on disk.
std::vector<FixtureRow> read(const std::string& text) {
  std::istringstream in(text);
  return support::readFixture(in, "table.txt");
}

/// What the call threw, or "" if it threw nothing.
template <class Call>
std::string errorOf(Call call) {
  // Catches the common base, since the reader throws a runtime_error and the lookups an
  // invalid_argument. If nothing is thrown, the "" holds none of the expected text and the check
  // fails.
  try {
    call();
  } catch (const std::exception& error) {
    return error.what();
  }
  return "";
}

TEST(Fixture, ReadsFieldsQuotesAndCommentsAndKeepsTheLine) {
  const auto rows = read("# a comment\n\nobjA  12 \"two words\" -\t+0.5 # the rest\n  \"\" x\n");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].where(), "table.txt:3");
  EXPECT_EQ(rows[0].fields, (std::vector<std::string>{"objA", "12", "two words", "-", "+0.5"}));
  EXPECT_EQ(rows[1].where(), "table.txt:4");
  EXPECT_EQ(rows[1].fields, (std::vector<std::string>{"", "x"}));
}

TEST(Fixture, ReadsANumberThatIsWrittenWhole) {
  const FixtureRow row{"table.txt", 7, {"12", "+3", "-4", "0.25", "+0.2", "-1e-3"}};
  // A whole number also reads as a real one, as field 0 does below. The plus of "+3" is taken off
  // before std::from_chars, which refuses it.
  EXPECT_EQ(row.whole(0), 12);
  EXPECT_EQ(row.whole(1), 3);
  EXPECT_EQ(row.whole(2), -4);
  EXPECT_EQ(row.real(0), 12);
  EXPECT_EQ(row.real(3), 0.25);
  EXPECT_EQ(row.real(4), 0.2);
  EXPECT_EQ(row.real(5), -1e-3);
  EXPECT_TRUE(support::flag("1", row));
  EXPECT_FALSE(support::flag("0", row));
  // "2" and "-1" are read as numbers and then refused by value; "yes" and "01x" already fail as
  // numbers. Both ways give the same message.
  for (const std::string bad : {"2", "yes", "-1", "01x"}) {
    EXPECT_THAT(errorOf([&] { support::flag(bad, row); }), HasSubstr("table.txt:7: \"" + bad + "\" is not 1 or 0"));
  }
}

// A word, trailing letters, a fraction where a whole number stands or nothing at all never pass for a value.
TEST(Fixture, AFieldThatIsNotANumberNamesTheFixtureAndLine) {
  // "+" leaves nothing once its sign is off. "+-1" keeps its plus and so fails, where stripping it
  // would let -1 through. "12x", "3 ", "0x10" and "1,5" begin with a digit but are not used up to
  // their end.
  for (const std::string bad : {"abc", "12x", "3 ", "1.5", "", "+", "+-1", "--1", "0x10", "1,5"}) {
    SCOPED_TRACE("\"" + bad + "\"");
    const FixtureRow row{"table.txt", 7, {bad}};
    const auto named = AllOf(HasSubstr("table.txt:7"), HasSubstr("\"" + bad + "\""));
    EXPECT_THAT(errorOf([&] { row.whole(0); }), named);
    EXPECT_THAT(errorOf([&] { support::whole(bad, row); }), named);
    // "1.5" is the one entry that reads as a real number; it is checked on its own after the loop.
    if (bad != "1.5") {
      EXPECT_THAT(errorOf([&] { row.real(0); }), named);
    }
  }
  const FixtureRow row{"table.txt", 7, {"1.5"}};
  EXPECT_THROW(row.whole(0), FixtureError);
  EXPECT_EQ(row.real(0), 1.5);
}

TEST(Fixture, AMissingFieldAndAnOpenQuoteNameTheLine) {
  const FixtureRow row{"table.txt", 9, {"a", "b"}};
  // The index counts from 0 and the message from 1, so index 2 is "no field 3".
  EXPECT_THAT(errorOf([&] { (void)row[2]; }), AllOf(HasSubstr("table.txt:9"), HasSubstr("no field 3")));
  EXPECT_THAT(errorOf([] { read("a b\nc \"d e\n"); }), HasSubstr("table.txt:2: a quote is not closed"));
}

TEST(Fixture, SplitKeepsEveryPartAndCanCountThem) {
  // Three commas make four parts, the last one empty because nothing follows the final comma.
  EXPECT_EQ(support::split("a,,b,", ','), (std::vector<std::string>{"a", "", "b", ""}));
  EXPECT_EQ(support::split("a", ','), (std::vector<std::string>{"a"}));
  const FixtureRow row{"table.txt", 4, {"x"}};
  EXPECT_EQ(support::split("1:2:3", ':', 3, row), (std::vector<std::string>{"1", "2", "3"}));
  // The message quotes the whole field with the count found and the count wanted.
  EXPECT_THAT(errorOf([&] { support::split("1:2", ':', 3, row); }),
              AllOf(HasSubstr("table.txt:4"), HasSubstr("\"1:2\" has 2 parts, not 3")));
}

TEST(Names, ANameThatStandsForNothingIsNamedWithItsLine) {
  // Comparing addresses shows that the lookup gives the game's own object and not an equal copy.
  EXPECT_EQ(&support::soundNamed("soundBlock"), &core::soundBlock);
  EXPECT_EQ(support::reactionNamed("spike"), core::Reaction::spike);
  EXPECT_EQ(support::moveFieldNamed("flyattack2"), &core::MoveTable::flyattack2);
  // Goes from a state's index to its name and back, using whichever state comes first, so no
  // routine has to be named here.
  const moves::MoveState& first = moves::allMoveStates().front();
  EXPECT_EQ(support::moveState(first.routine.index).routine.name, first.routine.name);
  EXPECT_EQ(support::moveStateNamed(first.routine.name).routine.index, first.routine.index);
  for (const auto& [what, lookUp] : std::vector<std::pair<std::string, std::function<void()>>>{
           {"sound", [] { support::soundNamed("soundBlok", "table.txt:5"); }},
           {"controller", [] { support::controllerNamed("side3", "table.txt:5"); }},
           {"reaction", [] { support::reactionNamed("spik", "table.txt:5"); }},
           {"move-table field", [] { support::moveFieldNamed("atack", "table.txt:5"); }},
           {"fighter", [] { support::characterNamed("Nobody", "table.txt:5"); }},
           {"move state", [] { support::moveState(core::noState, "table.txt:5"); }},
           {"move state", [] { support::moveStateNamed("EnemyState_Nobody", "table.txt:5"); }},
       }) {
    // The expected text stops at the opening quote, which suits every case: the lookup by index
    // quotes a number there, not a name.
    EXPECT_THAT(errorOf(lookUp), HasSubstr("table.txt:5: no " + what + " \"")) << what;
  }
}

}  // namespace
