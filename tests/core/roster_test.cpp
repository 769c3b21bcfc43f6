#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <sstream>
#include <string>

#include "core/roster.h"

namespace {

using core::Character;

std::string nameOf(int character) {
  return std::string(core::nameOf(static_cast<Character>(character)));
}

/// The name plates show these: words of a capital and small letters, as a person's name is written, and never a
/// sprite prefix with a form tag in it or another fighter's name run into a word.
TEST(Roster, EveryFighterHasAReadableNameOfItsOwn) {
  std::set<std::string> names;
  for (int character = 0; character < core::characterCount; ++character) {
    const std::string name = nameOf(character);
    SCOPED_TRACE(name);
    EXPECT_TRUE(names.insert(name).second) << "two fighters share the name";

    std::istringstream words(name);
    int count = 0;
    for (std::string word; words >> word; ++count) {
      EXPECT_GE(word.size(), 3U);
      EXPECT_TRUE(std::isupper(static_cast<unsigned char>(word.front())));
      EXPECT_TRUE(std::all_of(word.begin() + 1, word.end(), [](char letter) {
        return std::islower(static_cast<unsigned char>(letter));
      })) << word;
      for (int other = 0; other < core::characterCount; ++other) {
        const std::string otherName = nameOf(other);
        if (other != character && otherName != word && otherName.find(' ') == std::string::npos) {
          EXPECT_EQ(word.find(otherName), std::string::npos) << word << " holds " << otherName;
        }
      }
    }
    EXPECT_THAT(count, testing::AllOf(testing::Ge(1), testing::Le(2))) << "the name plate holds one or two words";
  }
}

}  // namespace
