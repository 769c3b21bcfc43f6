#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/adverts.h"

namespace frontend {

/// The desktop has no advert network: every load fails and nothing is shown.
class OfflineAdverts : public core::Adverts {
 public:
  void start(std::string_view /*identifier*/) override {}
  void addBanner(std::string_view /*unit*/, int /*bannerType*/) override { fail(bannerLoad); }
  void removeBanner() override {}
  void loadInterstitial() override { fail(interstitialLoad); }
  void showInterstitial() override {}
  std::vector<engine::AsyncEvent> takeEvents() override { return std::exchange(events_, {}); }

 private:
  void fail(std::string_view type) { events_.push_back({std::string(type), false}); }

  std::vector<engine::AsyncEvent> events_;
};

}  // namespace frontend
