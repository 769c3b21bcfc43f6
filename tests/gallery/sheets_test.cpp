/*
 * Draws the gallery's sheets and compares them with digests kept in a text file. Each sheet is one
 * parameterized test that draws just its own sheet and reads just its own lines of the file; two
 * further tests compare the list of sheets with the file and write the file back to check its
 * form. The small readers cut the text at line breaks followed by "shot ", so they depend on the
 * layout that the writer produces.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "art/font.h"
#include "driver/digests.h"
#include "gallery/sheets.h"
#include "support/stored_pictures.h"
#include "support/text.h"

namespace {

using driver::ShotDigests;

// Ends the failure messages of both the single sheets and the list of sheets.
constexpr const char* refresh =
    "If an issue asks for this change of look, refresh the digests from the repository with\n"
    "  build/tools/gallery shots tests/gallery.shots";

// GALLERY_SHOTS must be a string literal, as it is joined to the message at compile time. A file
// that cannot be opened throws, so that it is not taken for one without digests.
std::string storedText() {
  std::ifstream file(GALLERY_SHOTS);
  if (!file) throw std::runtime_error("cannot read " GALLERY_SHOTS);
  return {std::istreambuf_iterator<char>(file), {}};
}

ShotDigests stored() {
  std::istringstream text(storedText());
  return ShotDigests::read(text);
}

/// What the stored digests say they were drawn with, read from their head alone.
ShotDigests::DrawnWith storedDrawnWith(const std::string& text) {
  // Ends before the first shot. If there is no shot, find gives npos and the whole text counts as
  // head.
  std::istringstream head(text.substr(0, text.find("\nshot ")));
  return ShotDigests::read(head).drawnWith();
}

/// The stored digests of one sheet, read from its own lines alone: each sheet is a test that runs on its own.
ShotDigests storedOf(const std::string& text, const std::string& name) {
  // The space at the end keeps a name from matching a longer one that begins with it.
  const std::string heading = "shot " + name + " ";
  // The line break in front ties the match to the start of a line; the first line of the text has
  // none and is tried apart.
  const std::size_t start = text.starts_with(heading) ? 0 : text.find("\n" + heading);
  // An unknown sheet gives empty digests, which the caller then compares with the drawn one.
  if (start == std::string::npos) return {};
  // The search starts one past the sheet's own line break, or it would find itself. With start 40
  // and the next shot at 95, 55 characters are read. For the last shot npos less start is still
  // longer than the rest, and substr stops at the end.
  std::istringstream lines(text.substr(start, text.find("\nshot ", start + 1) - start));
  return ShotDigests::read(lines);
}

// Also supplies the parameters of the suite below, so allSheets is called before a test runs.
std::vector<std::string> sheetNames() {
  std::vector<std::string> names;
  for (const gallery::SheetMaker& sheet : gallery::allSheets()) names.push_back(sheet.name);
  return names;
}

/// Each sheet is a test of its own, so that the tests run side by side.
class GallerySheet : public testing::TestWithParam<std::string> {};

TEST_P(GallerySheet, ShowsWhatTheStoredDigestsSay) {
  const std::string& name = GetParam();
  const std::string text = storedText();
  const std::string lookAt = "build/tools/gallery pictures build/gallery " + name;
  // Digests made with other drawing tools say nothing about the sheet, so the test is skipped with
  // the reason instead of failing.
  if (const auto why = support::whyNotComparable(storedDrawnWith(text), lookAt)) GTEST_SKIP() << *why;
  // Kept in a variable because maker points into it until the sheet is drawn.
  const std::vector<gallery::SheetMaker> sheets = gallery::allSheets();
  const auto maker = std::ranges::find(sheets, name, &gallery::SheetMaker::name);
  ASSERT_NE(maker, sheets.end());
  gallery::Sheet sheet = maker->draw();
  ShotDigests drawn;
  drawn.add(name, sheet.pixels(), sheet.width());
  if (const auto difference = driver::differences(storedOf(text, name), drawn)) {
    ADD_FAILURE() << "The gallery draws otherwise than its stored digests:\n"
                  << *difference << "\nTo look at the sheet, run from the repository\n  " << lookAt
                  << "\nwhich writes it there (with no name, it writes every sheet). " << refresh;
  }
}

// Turns a sheet's name into a test name: the part from the last dot on is dropped and other signs
// become underscores, so "main-menu.png" gives main_menu. GoogleTest takes only letters, digits
// and underscores here, and refuses two sheets that come out alike.
INSTANTIATE_TEST_SUITE_P(, GallerySheet, testing::ValuesIn(sheetNames()), [](const auto& sheet) {
  std::string name = sheet.param.substr(0, sheet.param.rfind('.'));
  // The cast matters: isalnum is undefined for a negative char.
  std::ranges::replace_if(
      name, [](char letter) { return !std::isalnum(static_cast<unsigned char>(letter)); }, '_');
  return name;
});

TEST(GallerySheets, AreTheSheetsOfTheStoredDigests) {
  const std::vector<std::string> drawn = sheetNames();
  const ShotDigests digests = stored();
  // Gathers the differences of both directions, so that one run lists new and vanished sheets
  // together.
  std::ostringstream out;
  for (const std::string& name : drawn) {
    if (digests.only(name).shots().empty()) out << "\n  " << name << " is drawn now, but was not";
  }
  for (const ShotDigests::Shot& shot : digests.shots()) {
    if (std::ranges::find(drawn, shot.name) == drawn.end()) out << "\n  " << shot.name << " is no longer drawn";
  }
  EXPECT_TRUE(out.str().empty()) << "The gallery's sheets are not those of its stored digests:" << out.str() << '\n'
                                 << refresh;
}

TEST(GallerySheets, StoredDigestsAreWrittenBackByteForByteByTheirWriter) {
  const std::string text = storedText();
  std::istringstream in(text);
  const ShotDigests digests = ShotDigests::read(in);
  std::ostringstream out;
  gallery::writeShots(out, digests);
  // Names the first line that differs, which is easier to read than two whole files.
  EXPECT_EQ(support::firstDifferentLine(text, out.str()), std::nullopt)
      << "gallery shots would not write " GALLERY_SHOTS " back as it is";
  // The head cut out by the sheets' tests must say the same as a reading of the whole file, or
  // they would judge comparability by something else.
  EXPECT_EQ(storedDrawnWith(text), digests.drawnWith()) << "the sheets' tests would not find the stored digests' head";
  std::vector<std::string> named;
  std::vector<std::string> drawnWith;
  for (const auto& [name, version] : digests.drawnWith()) named.push_back(name);
  for (const auto& [name, version] : art::drawnWith()) drawnWith.push_back(name);
  // Only names and their order are compared. A different version is no failure here, as the
  // sheets' tests handle it.
  EXPECT_EQ(named, drawnWith) << "the stored digests do not say all that they were drawn with";
}

}  // namespace
