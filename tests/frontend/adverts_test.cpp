/*
 * Plays the menus against a fake advert network that writes down the calls it gets and answers
 * each load with a fixed outcome. The fixture's tests run once with loads that succeed and once
 * with loads that fail. Reading the recorded calls also empties the record, so each check covers
 * just the gestures since the one before. The social buttons are tested without the fake, through
 * a callback that collects the addresses to open.
 */
#include "frontend/advertising.h"
#include "frontend/settings.h"
#include "menus.h"

namespace {

using support::Menus;
using testing::ElementsAre;
using testing::IsEmpty;
using Names = Menus::Names;
namespace settings = frontend::settings;

class RecordedAdverts : public core::Adverts {
 public:
  explicit RecordedAdverts(bool loads) : loads_(loads) {}

  void start(std::string_view identifier) override { calls_.emplace_back(identifier); }
  void addBanner(std::string_view /*unit*/, int type) override { load("banner " + std::to_string(type), bannerLoad); }
  void removeBanner() override { calls_.emplace_back("remove"); }
  void loadInterstitial() override { load("load", interstitialLoad); }
  void showInterstitial() override { calls_.emplace_back("show"); }
  std::vector<engine::AsyncEvent> takeEvents() override { return std::exchange(events_, {}); }

  Names calls() { return std::exchange(calls_, {}); }

 private:
  // The answer is queued and not delivered here, so the world hears of a load only after
  // takeEvents hands it over, and hears it once.
  void load(const std::string& call, std::string_view answer) {
    calls_.push_back(call);
    events_.push_back({std::string(answer), loads_});
  }

  bool loads_;
  Names calls_;
  std::vector<engine::AsyncEvent> events_;
};

class Adverts : public testing::TestWithParam<bool> {
 protected:
  // The order of these members matters: building Menus already runs three frames, which call the
  // network and write to the log, so both must exist before it.
  RecordedAdverts network{GetParam()};
  Names log;
  Menus play{{.adverts = &network, .log = [this](std::string_view line) { log.emplace_back(line); }}};
};

INSTANTIATE_TEST_SUITE_P(LoadedOrNot, Adverts, testing::Bool());

TEST_P(Adverts, TheBannerIsUpInTheMainMenuAndIsAskedForOnce) {
  EXPECT_THAT(network.calls(), ElementsAre(settings::advertApplication, settings::advertBanner, "banner 1"));
  EXPECT_EQ(log,
            GetParam() ? Names{"Social async event..."} : (Names{"Social async event...", "Banner failed to load!"}));
  play.type("Enter");
  EXPECT_THAT(network.calls(), ElementsAre("remove"));
}

TEST_P(Adverts, ALoaderStopsWaitingOnItsOwnAnswerOnly) {
  const core::Context context{play.world(), play.globals(), network};
  play.world().create<frontend::InterstitialLoader>(context);
  // Taking the answer out of the fake holds it back, so that the banner's answer can be posted
  // first.
  const std::vector<engine::AsyncEvent> answers = network.takeEvents();
  play.world().post({std::string(core::Adverts::bannerLoad), true});
  play.run();
  EXPECT_TRUE(play.globals().interCargando);

  log.clear();
  play.world().post(answers.at(0));
  play.run();
  EXPECT_FALSE(play.globals().interCargando);
  // One answer is logged twice, and a failed one adds no banner message, because it is not the
  // banner's.
  EXPECT_EQ(log, Names(2, "Social async event..."));
}

TEST_P(Adverts, ExitByCursorAndAWonTournamentLoadOneWhileExitByPointerShowsOne) {
  play.script("fight simple objTavlo1 objIA_Plom; run 5");
  network.calls();
  play.type("Esc S S S S Enter");
  EXPECT_THAT(network.calls(), ElementsAre(settings::advertInterstitial, "load"));

  play.script("fight tournament objTavlo1");
  // A tournament bout is a single round. With one opponent left after the current one, the first
  // win leads to the last bout and the second wins the tournament.
  play.globals().enemiesSurvival.resize(1);
  play.winRound();
  EXPECT_THAT(network.calls(), IsEmpty());
  play.winRound();
  EXPECT_THAT(network.calls(), ElementsAre(settings::advertInterstitial, "load"));

  play.script("fight simple objTavlo1 objIA_Plom; run 5");
  play.type("Esc");
  play.click("objPauseOption_Exit");
  EXPECT_THAT(network.calls(), ElementsAre("show", settings::advertBanner, "banner 1"));
}

TEST(SocialButtons, EachPressOnASignOrItsNameOpensItsPageOnce) {
  Names opened;
  Menus play({.openPage = [&](std::string_view address) { opened.emplace_back(address); }});
  for (const char* button : {"objTwitter", "objInstagram", "objTwitch", "objBlog", "objBlog"}) play.click(button);
  EXPECT_THAT(opened, ElementsAre(settings::twitterPage, settings::instagramPage, settings::twitchPage,
                                  settings::blogPage, settings::blogPage));
  EXPECT_THAT(play.heard(), IsEmpty());

  opened.clear();
  for (const char* button : {"objTwitter", "objInstagram", "objTwitch", "objBlog"}) {
    // The name stands beside its sign, so a point 100 screen pixels to the right of the sign's
    // position must open the same page.
    play.pointAt(play.onScreen(button) + engine::Vec2{100, 0});
  }
  EXPECT_THAT(opened,
              ElementsAre(settings::twitterPage, settings::instagramPage, settings::twitchPage, settings::blogPage));
}

}  // namespace
